#pragma once

namespace wdx {

class MainWindow;

namespace info {

// Reveals "G" on the main window, for good.
void Label3_DblClick(MainWindow& main);

} // namespace info

namespace main {

// Lights "1. Place Bets" in whatever phase the game is in.
void Label15_Click(MainWindow& main);

} // namespace main

} // namespace wdx
