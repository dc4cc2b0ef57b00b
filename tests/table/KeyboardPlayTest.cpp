/*
 * Plays the table through key presses on the main form and reads the outcome from its labels,
 * enabled flags and purses. A key goes to the form as it stands, while pressWith first moves the
 * focus to a named button. Within a test the game runs on from line-up to race to settlement, so
 * the steps depend on their order.
 */
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "table/MainLayout.h"
#include "table/NumberText.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <QKeySequence>

#include <span>
#include <vector>

namespace wdx::test {
namespace {

class KeyboardPlay : public GameFixture {
protected:
    Form& form() { return main().window(); }
    void key(int key) { pressKey(form(), key); }
    // Tabs to the named button and presses it with the given key.
    void pressWith(const char* name, int key) {
        // A failed ASSERT leaves only this helper: the key is then not sent to some other button,
        // but the calling test goes on.
        ASSERT_TRUE(tabTo(form(), QString::fromUtf8(name))) << name;
        pressKey(form(), key);
    }
    // The purse label must hold a whole number, since readNumber gives an empty optional for other
    // text.
    double purse(int player) { return *readNumber(main().cash(player).text()); }
};

TEST_F(KeyboardPlay, EveryControlThatTakesAClickIsAButtonOfTheReadingTable) {
    expectClickablesAreButtons(form(), mainLayout());
}

// Tab, Space and Return alone: the same race as the mouse plays, paid the same.
TEST_F(KeyboardPlay, AWholeRaceCanBePlayedWithTabSpaceAndReturnAlone) {
    // Space and Return take turns, so that both keys get tried on big buttons, on chips and on
    // pick buttons.
    pressWith("1. Place Bets", Qt::Key_Space);
    EXPECT_TRUE(main().command2.enabled());
    expectBettingControls(Lighting::Lit);
    EXPECT_EQ(focusedName(form()), QStringLiteral("1. Place Bets"))
        << "the focus stays on the button the line-up dimmed, for a second quick key to land on";

    pressWith("Player 1: $10 chip", Qt::Key_Return);
    pressWith("Player 1: pick rat 2", Qt::Key_Space);
    pressWith("Player 2: $50 chip", Qt::Key_Space);
    pressWith("Player 2: pick rat 4", Qt::Key_Return);
    EXPECT_EQ(main().bet1.text(), QStringLiteral("10"));
    EXPECT_EQ(main().pick1.text(), QStringLiteral("2"));
    EXPECT_EQ(main().bet2.text(), QStringLiteral("50"));
    EXPECT_EQ(main().pick2.text(), QStringLiteral("4"));

    pressWith("2. Begin Race", Qt::Key_Return);
    expectBettingControls(Lighting::Dim);
    EXPECT_EQ(focusedName(form()), QStringLiteral("2. Begin Race"))
        << "during the race the focus rests on the dim button, where no stray key opens a window or quits";
    runRace();
    ASSERT_TRUE(main().command3.enabled());
    EXPECT_EQ(focusedName(form()), QStringLiteral("3. Next Race")) << "the step that lit takes the focus";
    // Winner and odds are read before 3. Next Race is pressed, because settling the race empties
    // the winner label.
    const int winner = static_cast<int>(*readNumber(main().winner.text()));
    const double odds = *readNumber(main().odds(winner).text());

    pressWith("3. Next Race", Qt::Key_Space);
    EXPECT_TRUE(main().command1.enabled());
    // Each purse starts at 200 and loses its stake; a win adds the stake times the odds. With rat
    // 2 winning at 3 to 1, player 1 ends at 190 + 10 * 3 = 220 and player 2 at 150.
    EXPECT_EQ(purse(1), 190 + (winner == 2 ? 10 * odds : 0));
    EXPECT_EQ(purse(2), 150 + (winner == 4 ? 50 * odds : 0));
    EXPECT_EQ(endRequests, 0) << "tabbing past EXIT never pressed it";
}

// What the table shows that a press of a big button would change.
struct TableState {
    std::vector<QString> texts;
    std::vector<int> numbers;
    bool operator==(const TableState&) const = default;
};

// Each digit presses its big button only while that button is lit. The table
// is read after every key, so a later key cannot cover what a wrong press did.
TEST_F(KeyboardPlay, TheDigitsPressTheBigButtonsOnlyWhenLit) {
    const auto state = [this] {
        TableState seen{
            {main().racenum.text(), main().winner.text(), main().cash1.text(), main().cash2.text()}, {}};
        // Flags go in as 0 or 1 beside the runners' positions, so one comparison covers them all.
        // A race started by a wrong press shows in the race flags even before a runner has moved.
        for (const Control* c : {&main().command1, &main().command2, &main().command3})
            seen.numbers.push_back(c->enabled());
        for (int lane = 1; lane <= kLanes; ++lane)
            seen.numbers.insert(seen.numbers.end(), {main().rat(lane).left(), main().race(lane).enabled()});
        return seen;
    };
    // The rows are grouped by phase and picked by index below: 0 and 1 before the line-up, 2 and 3
    // after it, 4 to 6 in the race. A new row shifts those indexes.
    const struct Step {
        int key;
        const char* when;
    } dimPresses[] = {
        {Qt::Key_2, "before the first line-up"},
        {Qt::Key_3, "before the first line-up"},
        {Qt::Key_1, "after the line-up"},
        {Qt::Key_3, "after the line-up"},
        {Qt::Key_1, "in the race"},
        {Qt::Key_2, "in the race"},
        {Qt::Key_3, "in the race"},
    };
    const auto expectDim = [&](const Step& step) {
        const TableState before = state();
        key(step.key);
        EXPECT_TRUE(state() == before)
            << "key " << QKeySequence(step.key).toString().toStdString() << " " << step.when;
    };
    expectDim(dimPresses[0]);
    expectDim(dimPresses[1]);
    key(Qt::Key_1);
    EXPECT_EQ(main().racenum.text(), QStringLiteral("1"));
    expectDim(dimPresses[2]);
    expectDim(dimPresses[3]);
    key(Qt::Key_2);
    // Shows that the race is running, so the last three rows are tried in the phase they name.
    EXPECT_TRUE(main().race1.enabled());
    for (const Step& step : std::span(dimPresses).subspan(4))
        expectDim(step);
    runRace();
    key(Qt::Key_3);
    EXPECT_TRUE(main().command1.enabled());
    EXPECT_EQ(main().winner.text(), QString());
}

// A key held down presses once, however often the keyboard repeats it.
TEST_F(KeyboardPlay, AHeldSpaceOrReturnPressesOnce) {
    key(Qt::Key_1);
    Control& chip = main().chip(1, 10);
    int presses = 0;
    // Counts the press and still lets it take effect. The old handler is copied into the lambda
    // before the assignment replaces it; held by reference, the wrapper would call itself without
    // end.
    chip.onClick = [&presses, click = chip.onClick] {
        ++presses;
        click();
    };
    for (int press : {Qt::Key_Space, Qt::Key_Return}) {
        ASSERT_TRUE(tabTo(form(), QStringLiteral("Player 1: $10 chip")));
        holdKey(form(), press, 4);
    }
    // The count runs on over both rounds, so one press for Space and one for Return make 2.
    EXPECT_EQ(presses, 2) << "one press for each key held";
    // A chip sets the stake and does not add to it, so the second press leaves 10 and not 20.
    EXPECT_EQ(main().bet1.text(), QStringLiteral("10"));
}

TEST_F(KeyboardPlay, GIsFocusableOnceShown) {
    EXPECT_FALSE(tabTo(form(), QStringLiteral("G")));
    // Revealed only after the first search has failed, so the second search also shows that
    // tabbing takes in a control that appears later.
    main().Label15.setEnabled(true);
    main().Label15.setVisible(true);
    key(Qt::Key_3);
    pressWith("G", Qt::Key_Space);
    EXPECT_TRUE(main().command1.enabled());
}

} // namespace
} // namespace wdx::test
