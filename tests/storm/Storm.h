#pragma once

#include <cstdint>
#include <string>

namespace wdx::storm {

struct StormReport {
    std::int64_t events = 0;     // events sent, up to and including a failing one
    std::int64_t games = 0;      // fresh games the storm was played on
    std::int64_t settled = 0;    // races settled by "3. Next Race"
    std::int64_t revealed = 0;   // games in which "G" was revealed
    std::int64_t normalPlay = 0; // events sent before "G" was revealed
    std::string failure;         // empty when every rule held
};

// Sends count seeded events to the game and checks its rules after each one.
// Every twenty thousand events the game is replaced by a fresh one, so that much of
// the storm is played under the rules of normal play, before "G" is revealed.
// With trace set, every event is printed as it is sent.
StormReport runStorm(std::uint64_t seed, std::int64_t count, bool trace = false);

} // namespace wdx::storm
