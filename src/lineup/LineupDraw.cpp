#include "lineup/LineupDraw.h"

#include "lineup/Draws.h"
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "table/BettingControls.h"
#include "table/MainForm.h"
#include "toolkit/controls/NumberText.h"
#include "toolkit/time/Random.h"

namespace wdx {

void showDrawnRat(MainForm& main, int lane, int number) {
    const RosterEntry entry = rosterEntry(lane, number);
    main.portrait(lane).setPicture(&storedPicture(entry.picture));
    main.name(lane).setText(QString::fromUtf8(entry.name));
    if (entry.fixedOdds)
        main.odds(lane).setText(numberText(*entry.fixedOdds));
}

void Command1_Click(MainForm& main) {
    // Disabling first keeps a second click from being taken while the draw runs.
    main.command1.setEnabled(false);

    main.services().reseedFromClock();
    for (int lane = 1; lane <= kLanes; ++lane)
        main.odds(lane).setText(numberText(oddsFor(main.services().random.next())));
    // Each lane reseeds before its own draw, reading the clock afresh, and takes
    // exactly one value, so a lane never draws twice and two lanes may show the
    // same picture.
    for (int lane = 1; lane <= kLanes; ++lane) {
        main.services().reseedFromClock();
        showDrawnRat(main, lane, main.services().random.draw(rosterSize(lane)));
    }

    main.command1.setPicture(&storedPicture("command1b"));
    main.command2.setEnabled(true);
    main.command2.setPicture(&storedPicture("command2"));

    for (int player = 1; player <= kPlayers; ++player)
        setChipsEnabled(main, player, true);
    for (int player = 1; player <= kPlayers; ++player)
        setChipPictures(main, player, Look::Lit);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonsEnabled(main, player, true);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonPictures(main, player, Look::Lit);

    main.racenum.setText(numberText(readNumber(main.racenum.text()).value_or(0) + 1));

    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setVisible(true);
}

} // namespace wdx
