#pragma once

namespace wdx {

class MainForm;
class RaceCommentary;

// The race told to a listener as it runs: each runner's standing at the end
// of its name, and the commentary's lines as news. Its watch looks at the
// runners' places, after the steps and the watches of the race.
void racecall_Timer(MainForm& main, RaceCommentary& commentary);

} // namespace wdx
