#pragma once

#include <optional>
#include <string_view>

namespace wdx {

// One rat of a lane's roster: the draw number that selects it, the stored
// picture that becomes the lane's portrait (and so the rat's kind), the name the
// line-up panel shows, and the odds a few rare rats bring with them.
struct RosterEntry {
    int number;
    std::string_view picture;
    std::string_view name;
    std::optional<int> fixedOdds;
};

// The number of rats in a lane's roster, which is also the upper bound of the
// lane's draw: 33, 34, 32 and 35 for lanes 1 to 4.
int rosterSize(int lane);

// The entry of a lane with a draw number from 1 to rosterSize(lane).
RosterEntry rosterEntry(int lane, int number);

} // namespace wdx
