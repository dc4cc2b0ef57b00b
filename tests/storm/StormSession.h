#pragma once

#include "app/Game.h"
#include "toolkit/Random.h"
#include "toolkit/VirtualTime.h"

#include <cstdint>

namespace wdx::storm {

// One whole game on virtual time, shown offscreen, with its side windows. The
// program-end service only counts, so the game plays on after EXIT and the
// storm can see that each EXIT asked for the end exactly once.
struct StormSession {
    StormSession(std::uint64_t seed, double startSecondsSinceMidnight)
        : time(startSecondsSinceMidnight), random(seed) {
        game.start();
    }

    MainForm& main() { return game.main(); }

    VirtualTime time;
    Random random;
    int endRequests = 0;
    Services services{time, time, random, [this] { ++endRequests; }};
    Game game{services};
};

} // namespace wdx::storm
