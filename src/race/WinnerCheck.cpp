#include "race/WinnerCheck.h"

#include "table/MainForm.h"
#include "table/Track.h"
#include "toolkit/controls/NumberText.h"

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
void wintimer1_Timer(MainForm& main) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (main.rat(lane).left() > kWinningMark)
            main.winner.setText(numberText(lane));
    }
}

// The marker is only moved here; the blink shows it.
void winner_Change(MainForm& main) {
    main.wintimer1.setEnabled(false);
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (main.winner.text() == numberText(lane)) {
            main.win1.setTop(kMarkerTops[static_cast<std::size_t>(lane - 1)]);
            main.blink1.setEnabled(true);
        }
    }
}

void blink1_Timer(MainForm& main) {
    const QString& phase = main.inout.text();
    if (phase == u"in")
        main.win1.setVisible(true);
    else if (phase == u"out")
        main.win1.setVisible(false);
}

} // namespace wdx
