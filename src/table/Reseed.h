#pragma once

#include "toolkit/time/Clock.h"
#include "toolkit/time/Random.h"
#include "toolkit/time/Services.h"

namespace wdx {

// The game reseeds the program-wide generator from the time of day before each
// of its draws: the line-up's, each race step's and the help's examples.
inline void reseedFromClock(const Services& services) {
    services.random.reseed(services.clock.secondsSinceMidnight());
}

} // namespace wdx
