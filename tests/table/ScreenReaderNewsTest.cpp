/*
 * Plays presses on the main window while a listener takes in Qt's accessibility events, and
 * compares the words heard with those expected from the table. The listeners capture nothing, so
 * what they hear goes into global containers, which outlive each test and are cleared before use.
 * newsOf() clears, acts and returns the words of one step; the last test installs a listener of
 * its own for alerts.
 */
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "table/NumberText.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <QAccessible>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace wdx::test {
namespace {

// Names of the notifications in the order they were created. Repeats are kept, so a message said
// twice in one step fails the comparison.
std::vector<QString> g_news;
// The notifications that joined the window and have not left it.
std::set<QAccessibleInterface*> g_standing;

// What a screen reader hears of a press: the notifications that join the
// window, the winner's among them, and those that leave it.
class ScreenReaderNews : public GameFixture {
protected:
    ScreenReaderNews() {
        g_news.clear();
        g_standing.clear();
        setAccessListener([](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            if (!iface || iface->role() != QAccessible::Notification)
                return;
            if (event.type() == QAccessible::ObjectCreated) {
                g_news.push_back(iface->text(QAccessible::Name));
                // The pointer serves as a key alone: it is inserted, erased and counted, but not
                // followed once the notification may be gone.
                g_standing.insert(iface);
            } else if (event.type() == QAccessible::ObjectDestroyed) {
                g_standing.erase(iface);
            }
        });
    }
    // Runs before the base fixture is destroyed, so nothing that goes away with it reaches the
    // listener.
    ~ScreenReaderNews() override { setAccessListener(nullptr); }

    // The news of one step alone.
    std::vector<QString> newsOf(const std::function<void()>& step) {
        g_news.clear();
        step();
        return g_news;
    }
    QString lane(int lane) {
        // The second arg() call fills %2 and %3 in one pass, so a percent sign in a rat's name is
        // not taken for a place to fill.
        return QStringLiteral("lane %1, %2, %3 to 1")
            .arg(lane)
            .arg(main().name(lane).text(), main().odds(lane).text());
    }
};

using News = std::vector<QString>;

// Each press is confirmed with what the table shows once it is over, and a
// press that changed nothing says why, as the table shows it. Each
// confirmation takes the place of the one before, which leaves the window.
TEST_F(ScreenReaderNews, EveryPressSaysWhatItChangedOrWhyItChangedNothing) {
    const News lineUp = newsOf([this] { click(main().command1); });
    // The click has run by now, so lane() reads the names and odds that this line-up has just
    // written.
    EXPECT_EQ(lineUp, News{QStringLiteral("Race 1 line-up: ") + lane(1) + "; " + lane(2) + "; " + lane(3) +
                           "; " + lane(4)});

    struct Step {
        std::string what;
        std::function<void()> act;
        News heard;
    };
    // Every chip and pick button of both players, each a change from the last.
    std::vector<Step> everyButton;
    for (int player = 1; player <= kPlayers; ++player) {
        // player and amount are captured by value, because the steps run after these loops have
        // ended.
        for (int amount : kChipAmounts)
            everyButton.push_back(
                {"player " + std::to_string(player) + "'s $" + std::to_string(amount) + " chip",
                 [this, player, amount] { click(main().chip(player, amount)); },
                 {QStringLiteral("Player %1 stake $%2").arg(player).arg(amount)}});
        for (int rat = 1; rat <= kLanes; ++rat)
            everyButton.push_back(
                {"player " + std::to_string(player) + "'s pick of rat " + std::to_string(rat),
                 [this, player, rat] { click(main().pickButton(player, rat)); },
                 {QStringLiteral("Player %1 pick: rat %2, %3")
                      .arg(player)
                      .arg(rat)
                      .arg(main().name(rat).text())}});
    }
    const QString rat3 = main().name(3).text();
    // Order matters, as each step starts from the choices left by those before it. everyButton
    // ends with player 2 on rat 4, so picking rat 3 is a change, and picking it a second time is
    // not.
    std::vector<Step> steps{
        {"a chip", [this] { click(main().chip(1, 50)); }, {QStringLiteral("Player 1 stake $50")}},
        {"a smaller chip replacing it",
         [this] { click(main().chip(1, 5)); },
         {QStringLiteral("Player 1 stake $5")}},
        {"the same chip again",
         [this] { click(main().chip(1, 5)); },
         {QStringLiteral("Player 1: $5 chip is chosen already")}},
        {"a pick",
         [this] { click(main().pickButton(2, 3)); },
         {QStringLiteral("Player 2 pick: rat 3, ") + rat3}},
        {"the same pick again",
         [this] { click(main().pickButton(2, 3)); },
         {QStringLiteral("Player 2: pick rat 3 is chosen already")}},
        {"a chip the purse cannot pay",
         [this] {
             // The game reads the purse from this label: 20 cannot pay a $50 chip but can pay the
             // $10 chip further down. The news is cleared again so that only the click is heard,
             // not the write to the label.
             main().cash2.setText(QStringLiteral("20"));
             g_news.clear();
             click(main().chip(2, 50));
         },
         {QStringLiteral("Player 2 has $20")}},
        {"a chip with the purse at $0",
         [this] {
             main().cash1.setText(QStringLiteral("0"));
             g_news.clear();
             click(main().chip(1, 1));
         },
         {QStringLiteral("Player 1 has $0")}},
        {"a stake player 2 can pay",
         [this] { click(main().chip(2, 10)); },
         {QStringLiteral("Player 2 stake $10")}},
        {"the key of a dim button",
         [this] { pressKey(main().window(), Qt::Key_3); },
         {QStringLiteral("3. Next Race is not available yet")}},
        {"the key of a dim button again",
         [this] { pressKey(main().window(), Qt::Key_3); },
         {QStringLiteral("3. Next Race is not available yet")}},
        {"2. Begin Race", [this] { click(main().command2); }, {QStringLiteral("Race 1 is off")}},
    };
    // The full round of buttons goes first, while the purses can still pay each chip; the steps
    // above cut them to 20 and 0.
    steps.insert(steps.begin(), everyButton.begin(), everyButton.end());
    for (const Step& step : steps) {
        EXPECT_EQ(newsOf(step.act), step.heard) << step.what;
        EXPECT_LE(g_standing.size(), 1u)
            << "an older notification stands beside the newest after " << step.what;
    }
}

// "3. Next Race" tells each player's result and purse: a winning pick's pay,
// a lost stake, or no bet at all.
TEST_F(ScreenReaderNews, TheSettlementTellsEachPlayersResultAndPurse) {
    click(main().command1);
    click(main().chip(1, 10));
    click(main().pickButton(1, 2));
    click(main().command2);
    runRace();
    // The test holds for either outcome. With odds of 5, a win by lane 2 pays 10 * 5 = $50 and
    // leaves 190 + 50 = $240, as the stake is not handed back; any other winner leaves $190.
    const int winner = static_cast<int>(*readNumber(main().winner.text()));
    const int odds = static_cast<int>(*readNumber(main().odds(2).text()));
    const QString player1 =
        winner == 2 ? QStringLiteral("Player 1 wins $%1, purse $%2").arg(10 * odds).arg(190 + 10 * odds)
                    : QStringLiteral("Player 1 loses $10, purse $190");
    EXPECT_EQ(newsOf([this] { click(main().command3); }),
              News{player1 + QStringLiteral("; Player 2 had no bet, purse $200")});
}

std::vector<QString> g_alerts;

TEST_F(ScreenReaderNews, TheWinnersDeclarationIsAnnouncedWithTheLaneAndTheRat) {
    g_alerts.clear();
    setAccessListener([](QAccessibleEvent& event) {
        // The declaration comes as an Alert event with its words in the description, where the
        // notifications above carry theirs in the name.
        if (event.type() == QAccessible::Alert)
            g_alerts.push_back(event.accessibleInterface()->text(QAccessible::Description));
    });
    click(main().command1);
    click(main().command2);
    runRace();
    setAccessListener(nullptr);
    ASSERT_FALSE(g_alerts.empty());
    const int winner = static_cast<int>(*readNumber(main().winner.text()));
    EXPECT_EQ(g_alerts.back(),
              QStringLiteral("Winner: lane %1, %2").arg(winner).arg(main().name(winner).text()));
}

} // namespace
} // namespace wdx::test
