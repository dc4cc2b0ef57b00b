#pragma once

#include <array>
#include <string_view>

namespace wdx {

enum class PictureGroup { BigButton, Chip, PickButton, RunningFrame };

struct StoredName {
    std::string_view name;
    PictureGroup group;
    std::string_view text; // what a button, chip or pick picture reads
    bool lit;
};

// Every picture of the store, by group: the big buttons, the stake chips, the
// pick buttons, then the running frames of the 27 rat kinds.
inline constexpr std::array<StoredName, 77> kStoredNames{{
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
    {"r1a", PictureGroup::RunningFrame, {}, true},
    {"r1b", PictureGroup::RunningFrame, {}, true},
    {"r2a", PictureGroup::RunningFrame, {}, true},
    {"r2b", PictureGroup::RunningFrame, {}, true},
    {"r3a", PictureGroup::RunningFrame, {}, true},
    {"r3b", PictureGroup::RunningFrame, {}, true},
    {"r4a", PictureGroup::RunningFrame, {}, true},
    {"r4b", PictureGroup::RunningFrame, {}, true},
    {"r5a", PictureGroup::RunningFrame, {}, true},
    {"r5b", PictureGroup::RunningFrame, {}, true},
    {"r6a", PictureGroup::RunningFrame, {}, true},
    {"r6b", PictureGroup::RunningFrame, {}, true},
    {"r7a", PictureGroup::RunningFrame, {}, true},
    {"r7b", PictureGroup::RunningFrame, {}, true},
    {"r8a", PictureGroup::RunningFrame, {}, true},
    {"r8b", PictureGroup::RunningFrame, {}, true},
    {"r9a", PictureGroup::RunningFrame, {}, true},
    {"r9b", PictureGroup::RunningFrame, {}, true},
    {"r10a", PictureGroup::RunningFrame, {}, true},
    {"r10b", PictureGroup::RunningFrame, {}, true},
    {"r11a", PictureGroup::RunningFrame, {}, true},
    {"r11b", PictureGroup::RunningFrame, {}, true},
    {"m1a", PictureGroup::RunningFrame, {}, true},
    {"m1b", PictureGroup::RunningFrame, {}, true},
    {"m2a", PictureGroup::RunningFrame, {}, true},
    {"m2b", PictureGroup::RunningFrame, {}, true},
    {"m3a", PictureGroup::RunningFrame, {}, true},
    {"m3b", PictureGroup::RunningFrame, {}, true},
    {"albino1", PictureGroup::RunningFrame, {}, true},
    {"albino2", PictureGroup::RunningFrame, {}, true},
    {"evil1", PictureGroup::RunningFrame, {}, true},
    {"evil2", PictureGroup::RunningFrame, {}, true},
    {"astro1", PictureGroup::RunningFrame, {}, true},
    {"astro2", PictureGroup::RunningFrame, {}, true},
    {"x1", PictureGroup::RunningFrame, {}, true},
    {"x2", PictureGroup::RunningFrame, {}, true},
    {"gold1", PictureGroup::RunningFrame, {}, true},
    {"gold2", PictureGroup::RunningFrame, {}, true},
    {"phantom1", PictureGroup::RunningFrame, {}, true},
    {"ganesh1", PictureGroup::RunningFrame, {}, true},
    {"ganesh2", PictureGroup::RunningFrame, {}, true},
    {"shadow1", PictureGroup::RunningFrame, {}, true},
    {"shadow2", PictureGroup::RunningFrame, {}, true},
    {"omega1a", PictureGroup::RunningFrame, {}, true},
    {"omega1b", PictureGroup::RunningFrame, {}, true},
    {"monster1", PictureGroup::RunningFrame, {}, true},
    {"monster2", PictureGroup::RunningFrame, {}, true},
    {"omega2a", PictureGroup::RunningFrame, {}, true},
    {"omega2b", PictureGroup::RunningFrame, {}, true},
    {"corpse1", PictureGroup::RunningFrame, {}, true},
    {"corpse2", PictureGroup::RunningFrame, {}, true},
    {"rocket1", PictureGroup::RunningFrame, {}, true},
    {"rocket2", PictureGroup::RunningFrame, {}, true},
}};

} // namespace wdx
