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

// A listener came after a time when none listened, through which the race
// call did not run: what it knew of a race is dropped, so no runner's name
// ends with a standing of a race gone by, and the next race is told afresh.
void racecall_Restart(MainWindow& main, RaceCommentary& commentary);

} // namespace main

} // namespace wdx
