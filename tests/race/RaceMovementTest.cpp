#include "pictures/PictureStore.h"
#include "support/GameFixture.h"

#include <array>

namespace wdx::test {
namespace {

class RaceMovement : public GameFixture {
protected:
    // Lanes with odds and runners at the given Lefts, their race timers running.
    void race(const std::array<const char*, kLanes>& odds, const std::array<int, kLanes>& lefts) {
        for (int lane = 1; lane <= kLanes; ++lane) {
            main().odds(lane).setText(QString::fromLatin1(odds[lane - 1]));
            main().rat(lane).setLeft(lefts[lane - 1]);
            main().race(lane).setEnabled(true);
        }
    }
    void startWatch() { main().Timer1.setEnabled(true); }
    int left(int lane) { return main().rat(lane).left(); }
};

// Each lane reseeds from the time of day before its own draw, and moves by the
// step of its own odds: the fixture's seed and clock give these places.
TEST_F(RaceMovement, EachLaneReseedsFromTheClockAndStepsByItsOdds) {
    race({"2", "5", "9", "10"}, {210, 210, 210, 210});
    advance(200);
    const std::array<int, kLanes> expected{289, 797, 631, 482};
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_EQ(left(lane), expected[static_cast<std::size_t>(lane - 1)]) << "lane " << lane;
}

TEST_F(RaceMovement, TheWatchClampsARunnerPastTheLineAndStopsItsTimer) {
    race({"2", "2", "2", "2"}, {9684, 9000, 9000, 9000});
    startWatch();
    advance(1);
    EXPECT_EQ(left(1), 9600);
    EXPECT_FALSE(main().race(1).enabled());
    EXPECT_TRUE(main().race(2).enabled());
    EXPECT_FALSE(main().command3.enabled());
}

// A runner whose step ended exactly on the line is not past it: it keeps its
// timer, yet counts as finished, and its next step takes it over and stops it.
TEST_F(RaceMovement, ARunnerExactlyOnTheLineKeepsItsTimerYetCountsAsFinished) {
    race({"2", "2", "2", "2"}, {9600, 9600, 9600, 9600});
    for (int lane = 1; lane <= 3; ++lane)
        main().race(lane).setEnabled(false);
    startWatch();
    advance(1);
    EXPECT_TRUE(main().race(4).enabled());
    EXPECT_TRUE(main().command3.enabled());
    EXPECT_TRUE(main().command3.holds(storedPicture("command3")));

    advance(199);
    EXPECT_EQ(left(4), 9600);
    EXPECT_FALSE(main().race(4).enabled());
    EXPECT_TRUE(main().command3.enabled());
}

TEST_F(RaceMovement, NextRaceStaysDimWhileAnyRunnerIsShortOfTheLine) {
    for (int shortLane = 1; shortLane <= kLanes; ++shortLane) {
        std::array<int, kLanes> lefts{9600, 9600, 9600, 9600};
        lefts[shortLane - 1] = 9599;
        race({"", "", "", ""}, lefts);
        for (int lane = 1; lane <= kLanes; ++lane)
            main().race(lane).setEnabled(false);
        startWatch();
        advance(5);
        EXPECT_FALSE(main().command3.enabled()) << "lane " << shortLane << " short";
        EXPECT_TRUE(main().command3.holds(storedPicture("command3b")));
    }
}

// The only way a race step meets odds that are not a number is a timer that
// outlived its race; it must neither move the runner nor go on ticking.
TEST_F(RaceMovement, AStepWithoutOddsLeavesItsRunnerAndStopsItsTimer) {
    race({"", "seven", "2", "-"}, {9600, 5000, 210, 210});
    advance(200);
    EXPECT_EQ(left(1), 9600);
    EXPECT_EQ(left(2), 5000);
    EXPECT_GT(left(3), 210);
    EXPECT_EQ(left(4), 210);
    EXPECT_FALSE(main().race(1).enabled());
    EXPECT_FALSE(main().race(2).enabled());
    EXPECT_TRUE(main().race(3).enabled());
    EXPECT_FALSE(main().race(4).enabled());
}

// Odds rewritten in the middle of a race, as a fresh line-up does, count from
// the lane's next step; and a hidden runner keeps moving.
TEST_F(RaceMovement, AStepReadsTheOddsAndMovesAHiddenRunnerAlike) {
    race({"2", "2", "2", "2"}, {210, 210, 210, 210});
    main().rat(1).setVisible(false);
    main().odds(1).setText(QStringLiteral("10"));
    advance(200);
    EXPECT_EQ(left(1), 265);
}

} // namespace
} // namespace wdx::test
