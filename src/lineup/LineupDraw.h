#pragma once

namespace wdx {

class MainWindow;

namespace main {

// "1. Place Bets": draws the odds and the rats of the four lanes, shows the
// line-up, lights the betting and counts the race. It does the same in every
// phase, also when the hidden re-draw control lit the button mid-race.
void Command1_Click(MainWindow& main);

} // namespace main

// Shows a lane's rat by its draw number: the portrait gets the stored picture
// itself, so that the running animation can recognise the kind, the name label
// the rat's name, and the odds label the rat's fixed odds if it brings any.
void showDrawnRat(MainWindow& main, int lane, int number);

} // namespace wdx
