#pragma once

#include "pictures/rats/RatLooks.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wdx {

enum class PictureGroup { BigButton, Chip, PickButton, RunningFrame };

struct StoredName {
    std::string_view name;
    PictureGroup group;
    std::string_view text; // what a button, chip or pick picture reads
    bool lit;
};

namespace stored {

// The big buttons, the stake chips and the pick buttons.
inline constexpr std::array<StoredName, 24> kButtonNames{{
    {"command1", PictureGroup::BigButton, "1. Place Bets", true},
    {"command1b", PictureGroup::BigButton, "1. Place Bets", false},
    {"command2", PictureGroup::BigButton, "2. Begin Race", true},
    {"command2b", PictureGroup::BigButton, "2. Begin Race", false},
    {"command3", PictureGroup::BigButton, "3. Next Race", true},
    {"command3b", PictureGroup::BigButton, "3. Next Race", false},
    {"buck1a", PictureGroup::Chip, "$1", true},
    {"buck1b", PictureGroup::Chip, "$1", false},
    {"buck5a", PictureGroup::Chip, "$5", true},
    {"buck5b", PictureGroup::Chip, "$5", false},
    {"buck10a", PictureGroup::Chip, "$10", true},
    {"buck10b", PictureGroup::Chip, "$10", false},
    {"buck50a", PictureGroup::Chip, "$50", true},
    {"buck50b", PictureGroup::Chip, "$50", false},
    {"buck100a", PictureGroup::Chip, "$100", true},
    {"buck100b", PictureGroup::Chip, "$100", false},
    {"pr1a", PictureGroup::PickButton, "Rat 1", true},
    {"pr1b", PictureGroup::PickButton, "Rat 1", false},
    {"pr2a", PictureGroup::PickButton, "Rat 2", true},
    {"pr2b", PictureGroup::PickButton, "Rat 2", false},
    {"pr3a", PictureGroup::PickButton, "Rat 3", true},
    {"pr3b", PictureGroup::PickButton, "Rat 3", false},
    {"pr4a", PictureGroup::PickButton, "Rat 4", true},
    {"pr4b", PictureGroup::PickButton, "Rat 4", false},
}};

// Two frames a kind, but one for the phantom, whose look names its only frame
// twice.
constexpr std::size_t runningFrameCount() {
    std::size_t count = 0;
    for (const RatLook& look : kRatLooks)
        count += look.firstFrame == look.secondFrame ? 1 : 2;
    return count;
}

} // namespace stored

// Every picture of the store, by group: the buttons, then the running frames of
// the rat kinds, named as their looks name them so that no frame can be stored
// under a name the drawing does not know.
inline constexpr auto kStoredNames = [] {
    std::array<StoredName, stored::kButtonNames.size() + stored::runningFrameCount()> names{};
    std::size_t at = 0;
    for (const StoredName& button : stored::kButtonNames)
        names[at++] = button;
    for (const RatLook& look : kRatLooks) {
        names[at++] = {look.firstFrame, PictureGroup::RunningFrame, {}, true};
        if (look.secondFrame != look.firstFrame)
            names[at++] = {look.secondFrame, PictureGroup::RunningFrame, {}, true};
    }
    return names;
}();

} // namespace wdx
