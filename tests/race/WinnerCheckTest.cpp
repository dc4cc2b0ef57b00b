#include "support/GameFixture.h"

#include <array>

namespace wdx::test {
namespace {

class WinnerCheck : public GameFixture {
protected:
    void place(const std::array<int, kLanes>& lefts) {
        for (int lane = 1; lane <= kLanes; ++lane)
            main().rat(lane).setLeft(lefts[lane - 1]);
    }
};

struct Crossing {
    std::array<int, kLanes> lefts;
    const char* winner;
    int markerTop;
};

// The first check that finds anyone past the mark decides: the highest lane
// found wins, however far past the others are.
TEST_F(WinnerCheck, TheHighestLanePastTheMarkAtTheFirstFindingTickWins) {
    const Crossing cases[] = {
        {{8281, 8000, 8000, 8000}, "1", 4080},
        {{8000, 8300, 8281, 8000}, "3", 5820},
        {{8880, 8000, 8000, 8281}, "4", 6690},
        {{8000, 9000, 8000, 8000}, "2", 4950},
    };
    for (const Crossing& c : cases) {
        main().winner.setText(QString());
        main().blink1.setEnabled(false);
        main().win1.setTop(0);
        place(c.lefts);
        main().wintimer1.setEnabled(true);
        advance(1);
        EXPECT_EQ(main().winner.text(), c.winner);
        EXPECT_EQ(main().win1.top(), c.markerTop) << "winner " << c.winner;
        EXPECT_FALSE(main().wintimer1.enabled());
        EXPECT_TRUE(main().blink1.enabled());
        EXPECT_FALSE(main().win1.visible()) << "shown only by the blink";
    }
}

TEST_F(WinnerCheck, ARunnerExactlyOnTheMarkIsNotYetPastIt) {
    place({8280, 8000, 8000, 8000});
    main().wintimer1.setEnabled(true);
    advance(50);
    EXPECT_EQ(main().winner.text(), "");
    EXPECT_TRUE(main().wintimer1.enabled());

    main().rat(1).setLeft(8281);
    advance(1);
    EXPECT_EQ(main().winner.text(), "1");
}

// Once declared, the check is off: a runner that overtakes or falls back
// changes nothing.
TEST_F(WinnerCheck, TheDeclaredWinnerStandsForTheRestOfTheRace) {
    place({8281, 8000, 8000, 8000});
    main().wintimer1.setEnabled(true);
    advance(1);
    place({8000, 8000, 8000, 9000});
    advance(500);
    EXPECT_EQ(main().winner.text(), "1");
    EXPECT_EQ(main().win1.top(), 4080);
}

TEST_F(WinnerCheck, AnEmptyWinnerStopsTheCheckAndMovesNothing) {
    main().wintimer1.setEnabled(true);
    const int top = main().win1.top();
    main().winner.setText(QString());
    EXPECT_FALSE(main().wintimer1.enabled());
    EXPECT_FALSE(main().blink1.enabled());
    EXPECT_EQ(main().win1.top(), top);
}

// The marker follows the animation's phase at every blink tick, and a phase
// it does not know leaves the marker as it is. The animation is stopped so
// that the test sets the phase by hand.
TEST_F(WinnerCheck, TheMarkerBlinksWithTheAnimationPhase) {
    main().run2.setEnabled(false);
    main().winner.setText(QStringLiteral("2"));
    const struct {
        const char* phase;
        bool shown;
    } ticks[] = {{"in", true}, {"out", false}, {"in", true}, {"", true}, {"out", false}, {"IN", false}};
    for (const auto& tick : ticks) {
        main().inout.setText(QString::fromLatin1(tick.phase));
        advance(200);
        EXPECT_EQ(main().win1.visible(), tick.shown) << "phase \"" << tick.phase << "\"";
    }
}

} // namespace
} // namespace wdx::test
