#pragma once

namespace wdx {

class MainForm;

// Reveals "G" on the main window, for good.
void Label3_DblClick(MainForm& main);
// Lights "1. Place Bets" in whatever phase the game is in.
void Label15_Click(MainForm& main);

} // namespace wdx
