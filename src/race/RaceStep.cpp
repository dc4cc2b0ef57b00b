#include "race/RaceStep.h"

#include <cmath>

namespace wdx {

// The whole part is taken of r × 666 alone, so it runs from 0 to 665 before the
// rest is added.
double raceStep(double r, double odds) { return std::floor(r * 666.0) + 25.0 - 3.0 * odds; }

} // namespace wdx
