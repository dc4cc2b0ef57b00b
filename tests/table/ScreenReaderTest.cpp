#include "support/GameFixture.h"
#include "support/Keys.h"
#include "toolkit/access/ControlAccessible.h"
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

// Each player's chips and picks are one stop of the Tab ring each, entered at
// the first or the chosen one, and the arrow keys go through them in order of
// their amounts and lanes, round again at the end, choosing nothing, each as
// a screen reader reads it, a pick button with its lane's rat and odds; and
// each chip is the one it is named after: Space on it stakes that amount.
TEST_F(ScreenReader, TabVisitsEachPlayersChipsAndPicksAsGroupsTheArrowsGoThrough) {
    std::vector<std::vector<QString>> groups;
    for (int player = 1; player <= kPlayers; ++player) {
        groups.emplace_back();
        for (int amount : kChipAmounts)
            groups.back().push_back(QStringLiteral("Player %1: $%2 chip").arg(player).arg(amount));
        groups.emplace_back();
        for (int lane = 1; lane <= kLanes; ++lane)
            groups.back().push_back(QStringLiteral("Player %1: pick rat %2, %3, %4 to 1")
                                        .arg(player)
                                        .arg(lane)
                                        .arg(main().name(lane).text(), main().odds(lane).text()));
    }
    const auto focusedReading = [this] {
        const Control* focused = form().access()->focus().focused();
        const Readable* item = focused ? form().access()->order().find(*focused) : nullptr;
        return item ? form().access()->accessibleFor(*item).text(QAccessible::Name) : QString();
    };
    std::vector<QString> stops;
    pressKey(form(), Qt::Key_Tab);
    const QString first = focusedName(form());
    do {
        stops.push_back(focusedName(form()));
        pressKey(form(), Qt::Key_Tab);
    } while (focusedName(form()) != first && stops.size() < 40);
    EXPECT_EQ(stops, (std::vector<QString>{"2. Begin Race", "Player 1: $1 chip", "Player 1: pick rat 1",
                                           "Player 2: $1 chip", "Player 2: pick rat 1", "WDX info...",
                                           "EXIT, ends the game", "WDX help..."}));
    for (const std::vector<QString>& group : groups) {
        ASSERT_TRUE(tabTo(form(), group.front().section(QLatin1Char(','), 0, 0)));
        for (std::size_t i = 1; i <= group.size(); ++i) {
            pressKey(form(), Qt::Key_Right);
            EXPECT_EQ(focusedReading(), group[i % group.size()]);
        }
        pressKey(form(), Qt::Key_Left);
        EXPECT_EQ(focusedReading(), group.back());
    }
    EXPECT_EQ(main().bet1.text(), QString()) << "the arrows choose nothing";
    ASSERT_TRUE(tabTo(form(), QStringLiteral("Player 1: $50 chip")));
    pressKey(form(), Qt::Key_Space);
    pressKey(form(), Qt::Key_Tab);
    pressKey(form(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(form()), QStringLiteral("Player 1: $50 chip"))
        << "a group is entered at its choice";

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
