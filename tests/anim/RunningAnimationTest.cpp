/*
 * Tests the 200 ms tick that animates the runners from the portraits of their lanes. A tick flips
 * the text of inout between "out" and "in", then gives a runner the frame of its portrait's kind:
 * the first on "in", the second on "out". The tests set a portrait with show or showDrawnRat, move
 * time on with advance and compare pictures. The phase starts as "out", so odd ticks show first
 * frames and even ticks second ones.
 */
#include "anim/RunningAnimation.h"
#include "anim/FramePairs.h"
#include "lineup/LineupDraw.h"
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"

#include <QPainter>

#include <array>
#include <cstdint>
#include <set>

namespace wdx::test {
namespace {

constexpr std::int64_t kTick = 200;

using RunningAnimation = GameFixture;

void show(MainWindow& main, int lane, std::string_view picture) {
    main.portrait(lane).setPicture(&storedPicture(picture));
}

TEST_F(RunningAnimation, BeforeTheFirstLineupTicksOnlyFlipThePhase) {
    const std::array<std::pair<int, const char*>, 4> phases{{{0, "out"}, {1, "in"}, {3, "in"}, {4, "out"}}};
    int ticks = 0;
    for (const auto& [after, phase] : phases) {
        // The table counts ticks from the start, but advance moves on from the present: for 0, 1,
        // 3 and 4 the steps are 0, 200, 400 and 200 ms.
        advance((after - ticks) * kTick);
        ticks = after;
        EXPECT_EQ(main().inout.text(), phase) << "after " << after << " ticks";
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_EQ(main().rat(lane).picture(), nullptr) << "lane " << lane;
    }
}

TEST_F(RunningAnimation, RunnersAlternateTheirKindsFramesInStep) {
    // Lanes 1 and 3 share a kind, which must run in both at once. The phantom is expected to keep
    // one picture in both phases, so lane 2 looks the same after the second tick.
    show(main(), 1, "r5a");
    show(main(), 2, "phantom1");
    show(main(), 3, "r5a");
    show(main(), 4, "astro1");

    advance(kTick);
    ASSERT_EQ(main().inout.text(), "in");
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_EQ(main().rat(lane).picture(), main().portrait(lane).picture()) << "lane " << lane;

    advance(kTick);
    ASSERT_EQ(main().inout.text(), "out");
    EXPECT_TRUE(main().rat1.holds(storedPicture("r5b")));
    EXPECT_TRUE(main().rat2.holds(storedPicture("phantom1")));
    EXPECT_TRUE(main().rat3.holds(storedPicture("r5b")));
    EXPECT_TRUE(main().rat4.holds(storedPicture("astro2")));
}

// A kind runs in exactly the lanes whose rosters hold it: 19, 20, 18 and 21
// kinds, with the astro rat in all four.
TEST_F(RunningAnimation, EachLaneRecognisesTheKindsOfItsOwnRoster) {
    // Each count is the 17 kinds common to all lanes plus the lane's own: 17 + 2, 17 + 3, 17 + 1
    // and 17 + 4.
    const std::array<int, kLanes> kindsPerLane{19, 20, 18, 21};
    const std::set<std::string_view> laneOnly[kLanes] = {{"x1", "gold1"},
                                                         {"phantom1", "ganesh1", "shadow1"},
                                                         {"omega1a"},
                                                         {"monster1", "omega2a", "corpse1", "rocket1"}};
    // The union of the four sets above; a kind missing here is expected in every lane.
    const std::set<std::string_view> anyLaneOnly{"x1",      "gold1",    "phantom1", "ganesh1", "shadow1",
                                                 "omega1a", "monster1", "omega2a",  "corpse1", "rocket1"};
    for (int lane = 1; lane <= kLanes; ++lane) {
        int recognised = 0;
        for (const FramePair& kind : framePairs) {
            show(main(), lane, kind.first);
            const FramePair* found = laneKind(main(), lane);
            const bool expected =
                !anyLaneOnly.contains(kind.first) || laneOnly[lane - 1].contains(kind.first);
            // This compares addresses within framePairs. For a kind foreign to the lane it would
            // also pass on a wrong match, which the next check rules out.
            EXPECT_EQ(found == &kind, expected) << kind.first << " in lane " << lane;
            EXPECT_TRUE(found == nullptr || found == &kind);
            recognised += found ? 1 : 0;
        }
        EXPECT_EQ(recognised, kindsPerLane[lane - 1]) << "lane " << lane;
    }
}

// Only the very stored picture counts: neither the placeholder (lanes 1 and 4),
// nor a faithful copy, nor a kind that does not run in the lane gives frames.
TEST_F(RunningAnimation, RunnerOfAnUnrecognisedPortraitKeepsItsPicture) {
    const Artwork& r5a = storedPicture("r5a");
    // Same size and pixels as r5a but another object, so a match by content would wrongly animate
    // lane 2.
    const Artwork lookalike(r5a.size(), [&r5a](QPainter& painter) { painter.drawImage(0, 0, r5a.image()); });
    main().portrait(2).setPicture(&lookalike);
    show(main(), 3, "x1");

    advance(2 * kTick);

    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_EQ(main().rat(lane).picture(), nullptr) << "lane " << lane;
}

TEST_F(RunningAnimation, PhaseFlipsOnceBeforeAnyRunnerChanges) {
    show(main(), 1, "r9a");
    std::vector<std::pair<QString, const Artwork*>> writes;
    // Runs inside the tick, at the moment the phase text changes, so it records which picture the
    // runner still had then.
    main().inout.onChange = [this, &writes] {
        writes.emplace_back(main().inout.text(), main().rat1.picture());
    };

    advance(2 * kTick);

    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], std::make_pair(QString("in"), static_cast<const Artwork*>(nullptr)));
    EXPECT_EQ(writes[1], std::make_pair(QString("out"), &storedPicture("r9a")));
    EXPECT_TRUE(main().rat1.holds(storedPicture("r9b")));
}

TEST_F(RunningAnimation, AnUnknownPhaseMakesTheTickDoNothing) {
    // A portrait that lane 1 recognises, so only the phase text can be what stops the tick.
    show(main(), 1, "r9a");
    main().inout.setText("sideways");
    advance(2 * kTick);
    EXPECT_EQ(main().inout.text(), "sideways");
    EXPECT_EQ(main().rat1.picture(), nullptr);
}

TEST_F(RunningAnimation, NewLineupShowsTheOldFrameUntilTheNextTick) {
    showDrawnRat(main(), 1, 5);
    advance(2 * kTick);
    ASSERT_TRUE(main().rat1.holds(storedPicture("r5b")));

    // Two ticks have passed, so the third is an "in" tick and starts the new rat on its first
    // frame.
    showDrawnRat(main(), 1, 31);
    EXPECT_TRUE(main().rat1.holds(storedPicture("r5b")));
    advance(kTick);
    EXPECT_TRUE(main().rat1.holds(storedPicture("x1")));
    advance(kTick);
    EXPECT_TRUE(main().rat1.holds(storedPicture("x2")));
}

} // namespace
} // namespace wdx::test
