#pragma once

#include "support/VirtualGame.h"

#include <cstdint>

namespace wdx::storm {

// One whole game on virtual time, shown offscreen, with its side windows. The
// program-end service only counts, so the storm can see that each EXIT asked
// for the end exactly once.
struct StormSession : test::VirtualGame {
    StormSession(std::uint64_t seed, double startSecondsSinceMidnight)
        : VirtualGame(seed, startSecondsSinceMidnight) {
        game.start();
    }
};

} // namespace wdx::storm
