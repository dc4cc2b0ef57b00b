/*
 * Lists the players whose stake stands without a pick, reading the table and changing nothing.
 */
#include "wager/RaceStartNews.h"

#include "table/MainWindow.h"
#include "table/NumberText.h"

#include <QStringList>

namespace wdx {

QString stakesWithoutAPick(const MainWindow& main) {
    QStringList players;
    for (int player = 1; player <= kPlayers; ++player) {
        const std::optional<double> stake = main.table().stake(player);
        // An unreadable or zero stake is passed over; with none listed, the join gives an empty
        // string.
        if (stake && *stake > 0 && !main.table().hasPick(player))
            players.append(
                QStringLiteral("Player %1 stake $%2 has no pick").arg(player).arg(numberText(*stake)));
    }
    return players.join(QStringLiteral("; "));
}

} // namespace wdx
