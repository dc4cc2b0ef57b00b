#include "race/RaceStep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wdx {
namespace {

struct StepCase {
    double r;
    double odds;
    double step;
};

const double kLargestR = std::nextafter(1.0, 0.0);

// The ends of the step table, and a value between them.
TEST(RaceStep, TakesTheWholePartOfRTimes666PlusTwentyFiveLessThreeTimesOdds) {
    const StepCase cases[] = {
        {0.0, 10, -5},       {0.0, 8, 1},          {0.0, 9, -2},  {0.0, 2, 19},
        {kLargestR, 2, 684}, {kLargestR, 10, 660}, {0.5, 5, 343}, {0.9999, 7, 669},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(raceStep(c.r, c.odds), c.step) << "r " << c.r << ", odds " << c.odds;
}

} // namespace
} // namespace wdx
