#pragma once

#include "table/Counts.h"

#include <array>

namespace wdx {

class MainWindow;

// What the settlement did with one player's bet: the stake the player had down,
// and what the purse was paid for it, 0 for a bet that did not win.
struct SettledBet {
    double stake = 0;
    double paid = 0;
};

using SettledBets = std::array<SettledBet, kPlayers>;

namespace main {

// "3. Next Race": pays every winning pick, clears the race from the table and
// hands play back to "1. Place Bets". Returns each player's bet as settled.
SettledBets Command3_Click(MainWindow& main);

} // namespace main

} // namespace wdx
