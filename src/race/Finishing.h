#pragma once

#include "table/Track.h"
#include "toolkit/controls/Control.h"

namespace wdx {

// A runner has finished when it stands on the finish line or past it; the race
// is over once all four have.
inline bool reachesFinishLine(const Control& runner) { return runner.left() >= kFinishLine; }

// The first runner past the winning mark wins; one standing on it has not won yet.
inline bool passesWinningMark(const Control& runner) { return runner.left() > kWinningMark; }

} // namespace wdx
