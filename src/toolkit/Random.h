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

    // A draw from 1 to n: the whole part of r * n, plus 1.
    int draw(int n);

    std::uint64_t state() const { return m_state; }
    void setState(std::uint64_t state) { m_state = state; }

private:
    std::uint64_t nextBits();

    std::uint64_t m_state;
};

} // namespace wdx
