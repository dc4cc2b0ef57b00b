#include "wager/RaceStart.h"

#include "table/BettingControls.h"
#include "table/MainWindow.h"

namespace wdx {
namespace {

// The stake is not tested against the purse here: the chip was accepted against
// it. A second press in one race, possible once the hidden re-draw control lit
// "1. Place Bets" again and its draw lit this button, takes the stake a second
// time and may leave the purse below 0.
void takeStake(Table& table, int player) {
    if (!table.hasStake(player))
        return;
    const std::optional<double> purse = table.purse(player);
    const std::optional<double> stake = table.stake(player);
    if (purse && stake)
        table.setPurse(player, *purse - *stake);
}

} // namespace

// Each step reads the labels afresh, after the earlier steps' writes: a player
// with no stake ends with stake "0" and pick "X", which never wins, and a stake
// without a pick is taken and lost.
void main::Command2_Click(MainWindow& main) {
    Table& table = main.table();
    for (int player = 1; player <= kPlayers; ++player)
        takeStake(table, player);
    for (int player = 1; player <= kPlayers; ++player)
        if (!table.hasPick(player))
            table.setNoPick(player);
    for (int player = 1; player <= kPlayers; ++player)
        if (!table.hasStake(player))
            table.setSittingOut(player);
    for (int player = 1; player <= kPlayers; ++player)
        if (table.sitsOut(player))
            table.setNoPick(player);

    table.light(BigButton::BeginRace, Lighting::Dim);

    for (int player = kPlayers; player >= 1; --player)
        setPickButtonsEnabled(main, player, false);
    for (int player = 1; player <= kPlayers; ++player)
        setChipsEnabled(main, player, false);
    for (int player = 1; player <= kPlayers; ++player)
        setChipPictures(main, player, Lighting::Dim);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonPictures(main, player, Lighting::Dim);

    // Each race step comes one period after this press.
    for (int lane = 1; lane <= kLanes; ++lane)
        main.race(lane).setEnabled(true);
    main.wintimer1.setEnabled(true);
    main.Timer1.setEnabled(true);
}

} // namespace wdx
