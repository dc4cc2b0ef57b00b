/*
 * Turns a generator value into a lane's odds.
 */
#include "lineup/Draws.h"

#include "toolkit/time/Random.h"

namespace wdx {
namespace {

constexpr int kShortestOdds = 2;
constexpr int kLongestOdds = 10;

} // namespace

// Nine outcomes: a draw of 1 gives 2, and 9 gives 10.
int oddsFor(double r) { return drawNumber(r, kLongestOdds - kShortestOdds + 1) + kShortestOdds - 1; }

} // namespace wdx
