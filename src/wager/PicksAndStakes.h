#pragma once

namespace wdx {

class MainWindow;

// The clicks of the eighteen betting controls, one handler for each kind with
// the player and the lane or amount taken from the control's name:
// p1r1_Click to p2r4_Click go to pickButton_Click, p1b1_Click to p2b100_Click
// to chip_Click. Neither moves any money.

namespace main {

// A player's pick button for a lane: the pick becomes that lane, replacing any
// earlier one.
void pickButton_Click(MainWindow& main, int player, int lane);

// A player's stake chip: the stake becomes the chip's amount if the purse covers
// it, and otherwise nothing changes.
void chip_Click(MainWindow& main, int player, int amount);

} // namespace main

} // namespace wdx
