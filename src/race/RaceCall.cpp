/*
 * Turns the runners' places into spoken race news and keeps each lane's standing label in step
 * with them.
 */
#include "race/RaceCall.h"

#include "race/RaceCommentary.h"
#include "table/MainWindow.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <string>

namespace wdx::main {

void racecall_Timer(MainWindow& main, RaceCommentary& commentary) {
    RaceCommentary::Places places{};
    for (int lane = 1; lane <= kLanes; ++lane)
        places[static_cast<std::size_t>(lane - 1)] = main.rat(lane).left();
    KeyboardAndReader* access = main.window().access();
    const QString line = commentary.step(places, !access || access->newsQuiet());
    for (int lane = 1; lane <= kLanes; ++lane)
        main.window().get<Label>("standing" + std::to_string(lane)).setText(commentary.standing(lane));
    if (access && !line.isEmpty())
        access->announce(line);
}

void racecall_Restart(MainWindow& main, RaceCommentary& commentary) {
    commentary = RaceCommentary();
    // Ticking at once writes the emptied standings into the labels; midway through a race they
    // stay empty until the runners are back on the start line.
    racecall_Timer(main, commentary);
}

} // namespace wdx::main
