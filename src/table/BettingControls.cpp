#include "table/BettingControls.h"

#include "pictures/PictureStore.h"
#include "table/MainForm.h"

#include <array>
#include <string_view>

namespace wdx {
namespace {

// The lit and dim pictures of one kind of betting control: a stake chip by its
// amount, or a pick button by its lane. Both players' controls share them.
struct ButtonPictures {
    int number;
    std::string_view lit;
    std::string_view dim;
};

constexpr std::array<ButtonPictures, kChipAmounts.size()> kChipPictures{{
    {1, "buck1a", "buck1b"},
    {5, "buck5a", "buck5b"},
    {10, "buck10a", "buck10b"},
    {50, "buck50a", "buck50b"},
    {100, "buck100a", "buck100b"},
}};

constexpr std::array<ButtonPictures, kLanes> kPickPictures{{
    {1, "pr1a", "pr1b"},
    {2, "pr2a", "pr2b"},
    {3, "pr3a", "pr3b"},
    {4, "pr4a", "pr4b"},
}};

const Artwork* pictureFor(const ButtonPictures& pictures, Look look) {
    return &storedPicture(look == Look::Lit ? pictures.lit : pictures.dim);
}

} // namespace

void setChipsEnabled(MainForm& main, int player, bool enabled) {
    for (const ButtonPictures& chip : kChipPictures)
        main.chip(player, chip.number).setEnabled(enabled);
}

void setChipPictures(MainForm& main, int player, Look look) {
    for (const ButtonPictures& chip : kChipPictures)
        main.chip(player, chip.number).setPicture(pictureFor(chip, look));
}

void setPickButtonsEnabled(MainForm& main, int player, bool enabled) {
    for (const ButtonPictures& pick : kPickPictures)
        main.pickButton(player, pick.number).setEnabled(enabled);
}

void setPickButtonPictures(MainForm& main, int player, Look look) {
    for (const ButtonPictures& pick : kPickPictures)
        main.pickButton(player, pick.number).setPicture(pictureFor(pick, look));
}

} // namespace wdx
