#include "support/GameFixture.h"
#include "support/Keys.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <QAccessible>

#include <algorithm>

#include <set>
#include <vector>

namespace wdx::test {
namespace {

// The main window as a screen reader reads it, through the game's own reading
// table, after the first line-up has named the rats and set the odds.
class ScreenReader : public GameFixture {
protected:
    ScreenReader() { click(main().command1); }

    Form& form() { return main().window(); }
    QAccessibleInterface* child(const QString& name) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->text(QAccessible::Name).startsWith(name))
                return window->child(i);
        return nullptr;
    }
    QString nameOf(const QString& start) {
        QAccessibleInterface* found = child(start);
        return found ? found->text(QAccessible::Name) : QStringLiteral("(none)");
    }
    QString valueOf(const QString& name) {
        QAccessibleInterface* found = child(name);
        return found ? found->text(QAccessible::Value) : QStringLiteral("(none)");
    }
};

// A lane's portrait and runner are read with that lane's rat, and no other's.
TEST_F(ScreenReader, EachLanesPortraitAndRunnerAreNamedAfterThatLanesRat) {
    std::set<QString> rats;
    for (int lane = 1; lane <= kLanes; ++lane)
        rats.insert(main().name(lane).text());
    ASSERT_EQ(rats.size(), std::size_t{kLanes}) << "the line-up gives each lane a rat of its own";
    advance(200); // the runners take their first frames
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (const QString& row :
             {QStringLiteral("Lane %1 portrait").arg(lane), QStringLiteral("Lane %1 runner").arg(lane)}) {
            const QString name = nameOf(row);
            for (int other = 1; other <= kLanes; ++other)
                EXPECT_EQ(name.contains(main().name(other).text()), other == lane)
                    << name.toStdString() << " and lane " << other << "'s rat";
        }
        EXPECT_EQ(valueOf(QStringLiteral("Lane %1 odds").arg(lane)),
                  main().odds(lane).text() + QStringLiteral(" to 1"));
    }
}

TEST_F(ScreenReader, PursesAndStakesReadInDollars) {
    click(main().chip(1, 50));
    click(main().chip(2, 5));
    for (int player = 1; player <= kPlayers; ++player) {
        EXPECT_EQ(valueOf(QStringLiteral("Player %1 purse").arg(player)), QStringLiteral("$200"));
        EXPECT_EQ(valueOf(QStringLiteral("Player %1 stake").arg(player)),
                  player == 1 ? QStringLiteral("$50") : QStringLiteral("$5"));
    }
}

// Tab reaches each player's chips from the smallest up and then the picks
// lane by lane, player 1 before player 2; and each chip is the one it is
// named after: Space on it stakes that amount.
TEST_F(ScreenReader, TabVisitsTheChipsInOrderOfTheirAmountsAndThenThePicks) {
    std::vector<QString> betting;
    for (int player = 1; player <= kPlayers; ++player) {
        for (int amount : kChipAmounts)
            betting.push_back(QStringLiteral("Player %1: $%2 chip").arg(player).arg(amount));
        for (int lane = 1; lane <= kLanes; ++lane)
            betting.push_back(QStringLiteral("Player %1: pick rat %2").arg(player).arg(lane));
    }
    std::vector<QString> visited;
    pressKey(form(), Qt::Key_Tab);
    const QString first = focusedName(form());
    do {
        const QString name = focusedName(form());
        if (std::find(betting.begin(), betting.end(), name) != betting.end())
            visited.push_back(name);
        pressKey(form(), Qt::Key_Tab);
    } while (focusedName(form()) != first && visited.size() <= betting.size());
    EXPECT_EQ(visited, betting);

    for (int player = 1; player <= kPlayers; ++player) {
        for (int amount : kChipAmounts) {
            ASSERT_TRUE(tabTo(form(), QStringLiteral("Player %1: $%2 chip").arg(player).arg(amount)));
            pressKey(form(), Qt::Key_Space);
            EXPECT_EQ(main().bet(player).text(), QString::number(amount))
                << "player " << player << "'s $" << amount << " chip";
        }
    }
}

} // namespace
} // namespace wdx::test
