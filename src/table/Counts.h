#pragma once

#include <array>

namespace wdx {

// The game's counts: four lanes, two players, and each player's stake chips in
// the order of their amounts.
inline constexpr int kLanes = 4;
inline constexpr int kPlayers = 2;
inline constexpr std::array<int, 5> kChipAmounts{1, 5, 10, 50, 100};

} // namespace wdx
