#pragma once

namespace wdx {

class MainWindow;

namespace main {

// The winner check, at each tick of wintimer1.
void wintimer1_Timer(MainWindow& main);
// The change handler of the label winner: moves the marker onto the winning lane.
void winner_Change(MainWindow& main);
// The marker blink, at each tick of blink1, in step with the animation phase.
void blink1_Timer(MainWindow& main);

} // namespace main

} // namespace wdx
