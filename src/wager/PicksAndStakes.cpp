#include "wager/PicksAndStakes.h"

#include "table/MainForm.h"
#include "toolkit/controls/NumberText.h"

namespace wdx {

void pickButton_Click(MainForm& main, int player, int lane) { main.pick(player).setText(numberText(lane)); }

// A purse of exactly the amount is enough. The stake is replaced, not added to:
// the purse is only compared here, and the race start takes the stake out.
void chip_Click(MainForm& main, int player, int amount) {
    const std::optional<double> purse = readNumber(main.cash(player).text());
    if (purse && *purse >= amount)
        main.bet(player).setText(numberText(amount));
}

} // namespace wdx
