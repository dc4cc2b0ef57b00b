#pragma once

#include "toolkit/time/Clock.h"
#include "toolkit/time/Random.h"

#include <functional>

namespace wdx {

class Scheduler;

// What the windows and their handlers need from outside: the timers' engine,
// the clock, the program-wide generator, and the way to end the program.
struct Services {
    Scheduler& scheduler;
    Clock& clock;
    Random& random;
    std::function<void()> endProgram;
};

} // namespace wdx
