#pragma once

namespace wdx {

class MainWindow;

namespace main {

// One race step of lanes 1 to 4, at each tick of race1 to race4.
void race1_Timer(MainWindow& main);
void race2_Timer(MainWindow& main);
void race3_Timer(MainWindow& main);
void race4_Timer(MainWindow& main);

// The finish watch, at each tick of Timer1: stops every runner at the finish line
// and lights "3. Next Race" once all four stand there.
void Timer1_Timer(MainWindow& main);

} // namespace main

} // namespace wdx
