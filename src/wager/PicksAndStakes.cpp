#include "wager/PicksAndStakes.h"

#include "table/MainWindow.h"

namespace wdx {

void main::pickButton_Click(MainWindow& main, int player, int lane) { main.table().setPick(player, lane); }

// A purse of exactly the amount is enough. The stake is replaced, not added to:
// the purse is only compared here, and the race start takes the stake out.
void main::chip_Click(MainWindow& main, int player, int amount) {
    const std::optional<double> purse = main.table().purse(player);
    if (purse && *purse >= amount)
        main.table().setStake(player, amount);
}

} // namespace wdx
