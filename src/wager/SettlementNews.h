#pragma once

#include "wager/Settlement.h"

#include <QString>

namespace wdx {

class MainWindow;

// What "3. Next Race" is confirmed with for a player who cannot see the table:
// each player's result, as the settlement returned it, and the purse the table
// shows after it, so it tells only what the table itself gives away.
QString settlementNews(const MainWindow& main, const SettledBets& bets);

} // namespace wdx
