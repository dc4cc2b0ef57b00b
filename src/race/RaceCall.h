#pragma once

namespace wdx {

class MainWindow;
class RaceCommentary;

namespace main {

// The race told to a listener as it runs, at each tick of racecall: each
// runner's standing at the end of its name, and the commentary's lines as
// news. Its watch looks at the runners' places, after the steps and the
// watches of the race.
void racecall_Timer(MainWindow& main, RaceCommentary& commentary);

} // namespace main

} // namespace wdx
