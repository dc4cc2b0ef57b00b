#include "wager/SettlementNews.h"

#include "table/MainForm.h"
#include "toolkit/controls/NumberText.h"

#include <QStringList>

namespace wdx {
namespace {

double numberIn(const Label& label) { return readNumber(label.text()).value_or(0); }

QString dollars(double amount) { return QStringLiteral("$") + numberText(amount); }

} // namespace

SettlementNews::SettlementNews(const MainForm& main) {
    for (int player = 1; player <= kPlayers; ++player) {
        m_stakes[player - 1] = numberIn(main.bet(player));
        m_purses[player - 1] = numberIn(main.cash(player));
    }
}

// A purse that grew was paid; a stake that did not bring the purse up was
// lost, with or without a pick.
QString SettlementNews::after(const MainForm& main) const {
    QStringList players;
    for (int player = 1; player <= kPlayers; ++player) {
        const double purse = numberIn(main.cash(player));
        const double won = purse - m_purses[player - 1];
        const double stake = m_stakes[player - 1];
        const QString who = QStringLiteral("Player %1 ").arg(player);
        QString result;
        if (won > 0)
            result = QStringLiteral("wins ") + dollars(won);
        else if (stake > 0)
            result = QStringLiteral("loses ") + dollars(stake);
        else
            result = QStringLiteral("had no bet");
        players.append(who + result + QStringLiteral(", purse ") + dollars(purse));
    }
    return players.join(QStringLiteral("; "));
}

} // namespace wdx
