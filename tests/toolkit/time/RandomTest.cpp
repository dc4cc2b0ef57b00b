/*
 * Checks a seeded generator through the values it hands out: a reseed mixes the clock reading into
 * the state already there, next() stays within [0, 1) and spreads evenly, and draw(n) reaches both
 * 1 and n. The seeds are fixed, so a failure repeats on the next run.
 */
#include "toolkit/time/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace wdx {
namespace {

std::vector<double> takeValues(Random& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(Random, ReseedWithAnUnchangedReadingDoesNotRepeatEarlierValues) {
    Random random(7);
    random.reseed(43200.5);
    const auto first = takeValues(random, 8);
    random.reseed(43200.5);
    const auto second = takeValues(random, 8);
    EXPECT_NE(first, second);

    // Also when nothing was drawn between the two reseeds.
    Random other(7);
    // Both generators start from 7 and differ only in how often they are reseeded, so equal values
    // would mean the second reseed had no effect.
    other.reseed(100.0);
    const auto third = takeValues(other, 4);
    Random twice(7);
    twice.reseed(100.0);
    twice.reseed(100.0);
    EXPECT_NE(third, takeValues(twice, 4));
}

TEST(Random, ReseedFoldsTheReadingIntoTheState) {
    Random a(1);
    Random b(2);
    a.reseed(500.0);
    b.reseed(500.0);
    EXPECT_NE(a.next(), b.next()) << "the earlier state must still count after a reseed";

    Random c(1);
    Random d(1);
    c.reseed(500.0);
    d.reseed(500.001);
    EXPECT_NE(c.next(), d.next());
}

TEST(Random, DrawsAreUniformInTheHalfOpenUnitInterval) {
    Random random(99);
    constexpr int kBins = 20;
    constexpr int kDraws = 200000;
    std::array<int, kBins> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // The bound checked just above keeps the index in the table: 0.97 * 20 = 19.4 falls in bin
        // 19, the last.
        ++counts[static_cast<std::size_t>(r * kBins)];
    }
    double chiSquare = 0;
    // 10000 draws per bin; a bin holding 10100 adds 100 * 100 / 10000 = 1 to the sum.
    const double expected = static_cast<double>(kDraws) / kBins;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 19 degrees of freedom: 43.8 is the 0.1 % point, far beyond any fair generator's
    // reach with this fixed seed.
    EXPECT_LT(chiSquare, 43.8);
}

TEST(Random, DrawFromOneToNCoversTheWholeRange) {
    Random random(3);
    // One slot more than the range, so a number is its own index and slot 0 stays empty.
    std::array<int, 36> seen{};
    for (int i = 0; i < 20000; ++i) {
        const int number = random.draw(35);
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 35);
        ++seen[static_cast<std::size_t>(number)];
    }
    for (int number = 1; number <= 35; ++number)
        EXPECT_GT(seen[static_cast<std::size_t>(number)], 0) << number;
}

} // namespace
} // namespace wdx
