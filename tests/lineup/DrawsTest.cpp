/*
 * Checks that the lowest and highest fractions the generator can give map to the first and last
 * odds and numbers, without overshooting.
 */
#include "lineup/Draws.h"
#include "toolkit/time/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wdx {
namespace {

// The closest double below 1.0.
const double kLargestBelowOne = std::nextafter(1.0, 0.0);

TEST(Draws, TheEndsOfTheGeneratorsRangeGiveTheEndsOfEveryDraw) {
    EXPECT_EQ(oddsFor(0.0), 2);
    EXPECT_EQ(oddsFor(kLargestBelowOne), 10);
    for (int n : {9, 32, 33, 34, 35}) {
        EXPECT_EQ(drawNumber(0.0, n), 1) << n;
        EXPECT_EQ(drawNumber(kLargestBelowOne, n), n) << n;
    }
}

} // namespace
} // namespace wdx
