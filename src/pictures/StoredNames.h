#pragma once

#include "pictures/ButtonPictures.h"
#include "pictures/Lighting.h"
#include "pictures/rats/RatLooks.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace wdx {

enum class PictureGroup { BigButton, Chip, PickButton, RunningFrame };

struct StoredName {
    std::string_view name;
    PictureGroup group;
    std::string_view text; // what a button, chip or pick picture reads
    Lighting lighting;
};

namespace stored {

// The big buttons, the stake chips and the pick buttons, each lit then dim.
inline constexpr auto kButtonNames = [] {
    constexpr std::array groups{std::pair{PictureGroup::BigButton, kBigButtonPictures.data()},
                                std::pair{PictureGroup::Chip, kChipPictures.data()},
                                std::pair{PictureGroup::PickButton, kPickPictures.data()}};
    constexpr std::array sizes{kBigButtonPictures.size(), kChipPictures.size(), kPickPictures.size()};
    std::array<StoredName, 2 * (sizes[0] + sizes[1] + sizes[2])> names{};
    std::size_t at = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t i = 0; i < sizes[group]; ++i) {
            const ButtonPictures& button = groups[group].second[i];
            names[at++] = {button.lit, groups[group].first, button.text, Lighting::Lit};
            names[at++] = {button.dim, groups[group].first, button.text, Lighting::Dim};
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
