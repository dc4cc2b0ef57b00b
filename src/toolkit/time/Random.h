#pragma once

#include <cstdint>

namespace wdx {

// The program-wide random generator. A reseed folds the clock reading into the
// current state instead of replacing it, so reseeding twice with the same reading
// still moves on to fresh values.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed'cafe'f00dULL) : m_state(seed) {}

    void reseed(double secondsSinceMidnight);

    // A uniform value r with 0 <= r < 1, from 53 random bits.
    double next();

    // A draw from 1 to n, from the next value.
    int draw(int n);

    std::uint64_t state() const { return m_state; }

private:
    std::uint64_t nextBits();

    std::uint64_t m_state;
};

// A draw from 1 to n for a generator value r with 0 <= r < 1: the whole part
// of r * n, plus 1, so every number from 1 to n is equally likely.
int drawNumber(double r, int n);

} // namespace wdx
