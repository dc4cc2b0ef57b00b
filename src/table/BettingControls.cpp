/*
 * Switches one player's chips and pick buttons between enabled and disabled, and between their lit
 * and dim pictures, by walking the stake amounts or the lanes.
 */
#include "table/BettingControls.h"

#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "table/MainWindow.h"

namespace wdx {

// The chip pictures are matched to the amounts by index alone, so both lists must keep the same
// order: index 2 is the 10 chip.
static_assert(kChipPictures.size() == kChipAmounts.size(), "a chip picture for every amount");
static_assert(kPickPictures.size() == kLanes, "a pick picture for every lane");

void setChipsEnabled(MainWindow& main, int player, bool enabled) {
    for (int amount : kChipAmounts)
        main.chip(player, amount).setEnabled(enabled);
}

void setChipPictures(MainWindow& main, int player, Lighting lighting) {
    for (std::size_t i = 0; i < kChipAmounts.size(); ++i)
        main.chip(player, kChipAmounts[i]).setPicture(&storedPicture(kChipPictures[i][lighting]));
}

void setPickButtonsEnabled(MainWindow& main, int player, bool enabled) {
    for (int lane = 1; lane <= kLanes; ++lane)
        main.pickButton(player, lane).setEnabled(enabled);
}

void setPickButtonPictures(MainWindow& main, int player, Lighting lighting) {
    for (int lane = 1; lane <= kLanes; ++lane)
        main.pickButton(player, lane)
            .setPicture(&storedPicture(kPickPictures[static_cast<std::size_t>(lane - 1)][lighting]));
}

} // namespace wdx
