#include "wager/SettlementNews.h"

#include "table/MainWindow.h"
#include "table/NumberText.h"

#include <QStringList>

namespace wdx {
namespace {

QString dollars(double amount) { return QStringLiteral("$") + numberText(amount); }

} // namespace

// A bet that was paid won; a stake that was not paid was lost, with or without
// a pick.
QString settlementNews(const MainWindow& main, const SettledBets& bets) {
    QStringList players;
    for (int player = 1; player <= kPlayers; ++player) {
        const SettledBet& bet = bets[static_cast<std::size_t>(player - 1)];
        const QString who = QStringLiteral("Player %1 ").arg(player);
        QString result;
        if (bet.paid > 0)
            result = QStringLiteral("wins ") + dollars(bet.paid);
        else if (bet.stake > 0)
            result = QStringLiteral("loses ") + dollars(bet.stake);
        else
            result = QStringLiteral("had no bet");
        const double purse = main.table().purse(player).value_or(0);
        players.append(who + result + QStringLiteral(", purse ") + dollars(purse));
    }
    return players.join(QStringLiteral("; "));
}

} // namespace wdx
