#include "lineup/Draws.h"

#include <cmath>

namespace wdx {
namespace {

constexpr int kShortestOdds = 2;
constexpr int kLongestOdds = 10;

} // namespace

int drawNumber(double r, int n) { return static_cast<int>(std::floor(r * n)) + 1; }

int oddsFor(double r) { return drawNumber(r, kLongestOdds - kShortestOdds + 1) + kShortestOdds - 1; }

} // namespace wdx
