/*
 * Connects the betting buttons and the race start to their handlers.
 */
#include "wager/AttachWagering.h"

#include "table/MainForm.h"
#include "wager/PicksAndStakes.h"
#include "wager/RaceStart.h"

namespace wdx {

void attachWagering(MainForm& main) {
    for (int player = 1; player <= kPlayers; ++player) {
        // The numbers are captured by value because the loop variables are gone when a click
        // comes; main must outlive the handlers.
        for (int lane = 1; lane <= kLanes; ++lane)
            main.pickButton(player, lane).onClick = [&main, player, lane] {
                pickButton_Click(main, player, lane);
            };
        for (int amount : kChipAmounts)
            main.chip(player, amount).onClick = [&main, player, amount] { chip_Click(main, player, amount); };
    }
    main.command2.onClick = [&main] { Command2_Click(main); };
}

} // namespace wdx
