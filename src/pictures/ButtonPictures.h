#pragma once

#include "pictures/Lighting.h"

#include <array>
#include <string_view>

namespace wdx {

// The stored pictures of one picture button, lit and dim, and the text both
// show. These lists are the only place that names them.
struct ButtonPictures {
    std::string_view lit;
    std::string_view dim;
    std::string_view text;

    constexpr std::string_view operator[](Lighting lighting) const {
        return lighting == Lighting::Lit ? lit : dim;
    }
};

// "1. Place Bets", "2. Begin Race" and "3. Next Race", in that order.
inline constexpr std::array<ButtonPictures, 3> kBigButtonPictures{{
    {"command1", "command1b", "1. Place Bets"},
    {"command2", "command2b", "2. Begin Race"},
    {"command3", "command3b", "3. Next Race"},
}};

// The stake chips, in the order of their amounts.
inline constexpr std::array<ButtonPictures, 5> kChipPictures{{
    {"buck1a", "buck1b", "$1"},
    {"buck5a", "buck5b", "$5"},
    {"buck10a", "buck10b", "$10"},
    {"buck50a", "buck50b", "$50"},
    {"buck100a", "buck100b", "$100"},
}};

// The pick buttons, lane 1 to lane 4.
inline constexpr std::array<ButtonPictures, 4> kPickPictures{{
    {"pr1a", "pr1b", "Rat 1"},
    {"pr2a", "pr2b", "Rat 2"},
    {"pr3a", "pr3b", "Rat 3"},
    {"pr4a", "pr4b", "Rat 4"},
}};

} // namespace wdx
