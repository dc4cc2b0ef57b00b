#include "race/RaceMovement.h"
#include "race/WinnerCheck.h"
#include "support/GameFixture.h"
#include "table/NumberText.h"

#include <array>
#include <cmath>

namespace wdx::test {
namespace {

constexpr int kRaces = 10000;
constexpr int kLowestOdds = 2;
constexpr int kOddsCount = 9;

// The mean step of each odds from 2 to 10: the mean whole part of r × 666 is
// 332.5, plus 25, less 3 × odds.
constexpr double meanStep(int odds) { return 332.5 + 25.0 - 3.0 * odds; }

class RaceOdds : public GameFixture {
protected:
    // The running animation has no part in the steps and would only slow the
    // many races down.
    RaceOdds() { main().run2.setEnabled(false); }

    // One race as the race start leaves it, with odds drawn evenly from 2 to
    // 10 and every step of every lane counted as its timer makes it. The
    // watches run once after each round of steps, which is the only moment
    // they can find anything new; ticking them every millisecond would only
    // slow the test.
    void runRace() {
        for (int lane = 1; lane <= kLanes; ++lane) {
            main().odds(lane).setText(numberText(random.draw(kOddsCount) + kLowestOdds - 1));
            main().race(lane).setEnabled(true);
        }
        while (!main().command3.enabled()) {
            std::array<int, kLanes> before{};
            for (int lane = 1; lane <= kLanes; ++lane)
                before[lane - 1] = main().race(lane).enabled() ? main().rat(lane).left() : kStopped;
            advance(200);
            for (int lane = 1; lane <= kLanes; ++lane)
                count(lane, before[lane - 1]);
            main::Timer1_Timer(main());
            if (main().winner.text().isEmpty())
                main::wintimer1_Timer(main());
        }
        click(main().command3);
    }

    std::array<double, kOddsCount> sums{};
    std::array<int, kOddsCount> counts{};

private:
    static constexpr int kStopped = -1;

    void count(int lane, int before) {
        if (before == kStopped)
            return;
        const int odds = static_cast<int>(*readNumber(main().odds(lane).text()));
        sums[odds - kLowestOdds] += main().rat(lane).left() - before;
        ++counts[odds - kLowestOdds];
    }
};

TEST_F(RaceOdds, EveryOddsStepsItsMeanOverManyRaces) {
    for (int race = 0; race < kRaces; ++race)
        runRace();
    for (int i = 0; i < kOddsCount; ++i) {
        const int odds = i + kLowestOdds;
        ASSERT_GT(counts[i], 0) << "odds " << odds;
        EXPECT_NEAR(sums[i] / counts[i], meanStep(odds), 1.0) << "odds " << odds << " over " << counts[i];
    }
}

} // namespace
} // namespace wdx::test
