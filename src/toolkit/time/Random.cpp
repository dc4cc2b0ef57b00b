/*
 * Steps a 64-bit state by a fixed odd constant and scrambles it into the bits behind every value
 * and draw; reseeding alters that same state.
 */
#include "toolkit/time/Random.h"

#include <bit>
#include <cmath>

namespace wdx {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e37'79b9'7f4a'7c15ULL;

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11ebULL;
    return z ^ (z >> 31);
}

} // namespace

void Random::reseed(double secondsSinceMidnight) {
    m_state = mix(m_state ^ mix(std::bit_cast<std::uint64_t>(secondsSinceMidnight) + kGoldenGamma));
}

std::uint64_t Random::nextBits() {
    m_state += kGoldenGamma;
    return mix(m_state);
}

// The 53 bits kept fit a double exactly, so the largest result stays below 1 instead of rounding
// up to it.
double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

int Random::draw(int n) { return drawNumber(next(), n); }

int drawNumber(double r, int n) { return static_cast<int>(std::floor(r * n)) + 1; }

} // namespace wdx
