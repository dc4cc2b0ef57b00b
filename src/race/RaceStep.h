#pragma once

namespace wdx {

// The distance a runner moves in one race step, in twips: the whole part of
// r × 666, plus 25, minus 3 × odds. Longer odds shorten the step a little, and
// at odds 9 and 10 it can be zero or negative.
double raceStep(double r, double odds);

} // namespace wdx
