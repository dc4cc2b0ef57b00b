#include "wager/Settlement.h"

#include "table/MainWindow.h"
#include "table/Track.h"

#include <optional>

namespace wdx {
namespace {

// The purse already gave up the stake when the race began, so stake × odds is
// the player's whole return. A pick of "X", a losing pick or an empty winner
// pays nothing and leaves the purse alone.
SettledBet pay(Table& table, int player) {
    SettledBet bet{.stake = table.stake(player).value_or(0)};
    const std::optional<int> lane = table.pick(player);
    if (!lane || table.winner() != lane)
        return bet;
    const std::optional<double> purse = table.purse(player);
    const std::optional<double> stake = table.stake(player);
    const std::optional<double> odds = table.odds(*lane);
    if (purse && stake && odds) {
        bet.paid = *stake * *odds;
        table.setPurse(player, *purse + bet.paid);
    }
    return bet;
}

} // namespace

SettledBets main::Command3_Click(MainWindow& main) {
    Table& table = main.table();
    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setVisible(false);
    main.blink1.setEnabled(false);
    // A runner whose last step ended exactly on the finish line still has its
    // timer running; stopped here, it cannot move a runner in the next betting.
    for (int lane = 1; lane <= kLanes; ++lane)
        main.race(lane).setEnabled(false);
    main.win1.setVisible(false);
    SettledBets bets;
    for (int player = 1; player <= kPlayers; ++player)
        bets[static_cast<std::size_t>(player - 1)] = pay(table, player);
    table.clearWinner();
    for (int lane = 1; lane <= kLanes; ++lane)
        table.clearRatName(lane);
    for (int player = 1; player <= kPlayers; ++player)
        table.clearStake(player);
    for (int player = 1; player <= kPlayers; ++player)
        table.clearPick(player);
    table.light(BigButton::NextRace, Lighting::Dim);
    table.light(BigButton::PlaceBets, Lighting::Lit);
    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setLeft(kStartLine);
    for (int lane = 1; lane <= kLanes; ++lane)
        table.clearOdds(lane);
    return bets;
}

} // namespace wdx
