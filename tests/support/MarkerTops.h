#pragma once

#include "table/Counts.h"

#include <array>

namespace wdx::test {

// The Top of the "WINNER!" marker, in twips, over each lane's row of the
// line-up panel. The game keeps its own copy out of reach, so the tests that
// check where the marker lands share this one.
inline constexpr std::array<int, kLanes> kMarkerTops{4080, 4950, 5820, 6690};

} // namespace wdx::test
