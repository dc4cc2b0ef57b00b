#include "race/WinnerCheck.h"

#include "race/Finishing.h"
#include "table/MainWindow.h"

#include <array>

namespace wdx {
namespace {

// The Top of the "WINNER!" marker for each lane, over that lane's entry in the
// line-up panel.
constexpr std::array<int, kLanes> kMarkerTops{4080, 4950, 5820, 6690};

} // namespace

// The check must not stop at the first lane: when several runners are past the
// mark in one tick, each writes in turn and the last, highest lane stands. The
// change handler stops the timer, but not the tick already running.
void main::wintimer1_Timer(MainWindow& main) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (passesWinningMark(main.rat(lane)))
            main.table().setWinner(lane);
    }
}

// The marker is only moved here; the blink shows it.
void main::winner_Change(MainWindow& main) {
    main.wintimer1.setEnabled(false);
    if (const std::optional<int> lane = main.table().winner()) {
        main.win1.setTop(kMarkerTops[static_cast<std::size_t>(*lane - 1)]);
        main.blink1.setEnabled(true);
    }
}

void main::blink1_Timer(MainWindow& main) {
    const QString& phase = main.inout.text();
    if (phase == u"in")
        main.win1.setVisible(true);
    else if (phase == u"out")
        main.win1.setVisible(false);
}

} // namespace wdx
