#pragma once

#include "pictures/ButtonPictures.h"
#include "pictures/Lighting.h"
#include "pictures/rats/RatLooks.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace wdx {

enum class PictureGroup { BigButton, Chip, PickButton, RunningFrame };

struct StoredName {
    std::string_view name;
    PictureGroup group;
    std::string_view text; // what a button, chip or pick picture reads
    Lighting lighting;
};

namespace stored {

struct ButtonGroup {
    PictureGroup group;
    std::span<const ButtonPictures> buttons;
};

inline constexpr std::array<ButtonGroup, 3> kButtonGroups{{
    {PictureGroup::BigButton, kBigButtonPictures},
    {PictureGroup::Chip, kChipPictures},
    {PictureGroup::PickButton, kPickPictures},
}};

// The big buttons, the stake chips and the pick buttons, each lit then dim.
inline constexpr auto kButtonNames = [] {
    std::array<StoredName, 2 * (kBigButtonPictures.size() + kChipPictures.size() + kPickPictures.size())>
        names{};
    std::size_t at = 0;
    for (const ButtonGroup& group : kButtonGroups) {
        for (const ButtonPictures& button : group.buttons) {
            names[at++] = {button.lit, group.group, button.text, Lighting::Lit};
            names[at++] = {button.dim, group.group, button.text, Lighting::Dim};
        }
    }
    return names;
}();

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
        names[at++] = {look.firstFrame, PictureGroup::RunningFrame, {}, Lighting::Lit};
        if (look.secondFrame != look.firstFrame)
            names[at++] = {look.secondFrame, PictureGroup::RunningFrame, {}, Lighting::Lit};
    }
    return names;
}();

} // namespace wdx
