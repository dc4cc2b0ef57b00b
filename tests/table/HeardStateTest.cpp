#include "support/GameFixture.h"
#include "support/Keys.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <QAccessible>

#include <array>
#include <functional>
#include <vector>

namespace wdx::test {
namespace {

// Longer than any piece of news takes to be heard.
constexpr int kLongestNewsMs = 10'000;
constexpr std::array kAmounts{1, 5, 10, 50, 100};

std::vector<QString> g_news;
std::vector<QString> g_checkedChanges;
std::vector<QString> g_describedButtons;

// What a screen reader hears of the table's state with the window shown: the
// notifications that join it, the choices told as chosen or not, and the
// buttons told of as described anew.
class HeardState : public GameFixture {
protected:
    HeardState() {
        g_news.clear();
        g_checkedChanges.clear();
        g_describedButtons.clear();
        setAccessListener([](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            if (!iface)
                return;
            if (event.type() == QAccessible::ObjectCreated && iface->role() == QAccessible::Notification)
                g_news.push_back(iface->text(QAccessible::Name));
            if (event.type() == QAccessible::StateChanged &&
                static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked)
                g_checkedChanges.push_back(iface->text(QAccessible::Name));
            if (event.type() == QAccessible::DescriptionChanged && iface->actionInterface())
                g_describedButtons.push_back(iface->text(QAccessible::Name));
        });
        main().window().show();
    }
    ~HeardState() override { setAccessListener(nullptr); }

    Form& form() { return main().window(); }
    QAccessibleInterface& accessible(const Control& control) {
        return form().access()->accessibleFor(*form().access()->order().find(control));
    }
    // The names of every choice of a player that read as chosen.
    std::vector<QString> chosen(int player) {
        std::vector<QString> names;
        std::vector<const Control*> choices;
        for (const int amount : kAmounts)
            choices.push_back(&main().chip(player, amount));
        for (int lane = 1; lane <= kLanes; ++lane)
            choices.push_back(&main().pickButton(player, lane));
        for (const Control* choice : choices) {
            QAccessibleInterface& read = accessible(*choice);
            EXPECT_EQ(read.role(), QAccessible::RadioButton) << choice->name();
            EXPECT_TRUE(read.state().checkable) << choice->name();
            if (read.state().checked)
                names.push_back(read.text(QAccessible::Name).section(QLatin1Char(','), 0, 0));
        }
        return names;
    }
    std::vector<QString> newsOf(const std::function<void()>& step) {
        g_news.clear();
        step();
        return g_news;
    }
};

using Names = std::vector<QString>;

// Each player's chips and pick buttons are a group of choices of which the
// one the stake or the pick shows reads as chosen, and a change of choice is
// told of the choice left and the choice taken.
TEST_F(HeardState, EachPlayersStakeAndPickReadAsTheChosenOfTheirGroup) {
    click(main().command1);
    struct Step {
        const char* what;
        const Control* press;
        Names player1;
        Names player2;
    };
    const std::vector<Step> steps{
        {"no bets yet", nullptr, {}, {}},
        {"a chip", &main().chip(1, 10), {"Player 1: $10 chip"}, {}},
        {"another chip", &main().chip(1, 50), {"Player 1: $50 chip"}, {}},
        {"a pick", &main().pickButton(1, 2), {"Player 1: $50 chip", "Player 1: pick rat 2"}, {}},
        {"the other player's chip",
         &main().chip(2, 100),
         {"Player 1: $50 chip", "Player 1: pick rat 2"},
         {"Player 2: $100 chip"}},
    };
    for (const Step& step : steps) {
        if (step.press)
            click(*step.press);
        EXPECT_EQ(chosen(1), step.player1) << step.what;
        EXPECT_EQ(chosen(2), step.player2) << step.what;
    }
    g_checkedChanges.clear();
    click(main().chip(1, 5));
    EXPECT_EQ(g_checkedChanges, (Names{"Player 1: $5 chip", "Player 1: $50 chip"}));
}

// A dim button reads as unavailable both ways a screen reader asks: by its
// state, which a focus change speaks, and by its description, which "where am
// I" speaks; a lit one by neither, and the name stays the same. Through every
// phase of a race, over the big buttons and both players' chips and picks.
// The description changes untold: a screen reader speaks a description told
// as changed on the focus at once, after the very press that dimmed it.
TEST_F(HeardState, ADimButtonReadsAsNotAvailableInItsStateAndDescription) {
    std::vector<const Control*> buttons{&main().command1, &main().command2, &main().command3};
    for (int player = 1; player <= kPlayers; ++player) {
        for (const int amount : kAmounts)
            buttons.push_back(&main().chip(player, amount));
        for (int lane = 1; lane <= kLanes; ++lane)
            buttons.push_back(&main().pickButton(player, lane));
    }
    struct Phase {
        const char* what;
        std::function<void()> enter;
    };
    const std::vector<Phase> phases{
        {"before the first race", [] {}},
        {"betting", [this] { pressKey(form(), Qt::Key_1); }},
        {"racing", [this] { pressKey(form(), Qt::Key_2); }},
        {"finished", [this] { runRace(); }},
        {"settled", [this] { pressKey(form(), Qt::Key_3); }},
    };
    std::vector<QString> names;
    for (const Control* button : buttons)
        names.push_back(accessible(*button).text(QAccessible::Name));
    std::vector<int> timesDim(buttons.size(), 0);
    for (const Phase& phase : phases) {
        phase.enter();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Control& button = *buttons[i];
            QAccessibleInterface& read = accessible(button);
            const bool dim = !button.enabled();
            timesDim[i] += dim ? 1 : 0;
            EXPECT_EQ(read.state().disabled, dim) << phase.what << ", " << button.name();
            EXPECT_EQ(read.text(QAccessible::Description),
                      dim ? QStringLiteral("not available yet") : QString())
                << phase.what << ", " << button.name();
            EXPECT_TRUE(read.text(QAccessible::Name).startsWith(names[i].section(QLatin1Char(','), 0, 0)))
                << phase.what << ", " << button.name();
            EXPECT_FALSE(read.text(QAccessible::Name).contains(QStringLiteral("available")))
                << phase.what << ", " << button.name();
        }
    }
    EXPECT_EQ(g_describedButtons, std::vector<QString>{});
    // Every button was seen lit and dim.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_TRUE(timesDim[i] > 0 && timesDim[i] < static_cast<int>(phases.size())) << buttons[i]->name();
}

// The focus that comes to a dim button, as when the window comes back to the
// front, says once that it is unavailable: a screen reader speaks its state
// as it comes, and the description that says so for "where am I" is held
// back from the reads of the arrival. A button that dims under the focus
// keeps its description.
TEST_F(HeardState, TheFocusComingToADimButtonSaysItIsUnavailableOnce) {
    pressKey(form(), Qt::Key_1);
    QAccessibleInterface& placeBets = accessible(main().command1);
    ASSERT_TRUE(placeBets.state().disabled);
    EXPECT_EQ(placeBets.text(QAccessible::Description), QStringLiteral("not available yet"));
    struct Read {
        const char* what;
        int afterMs;
        QString description;
    };
    const std::vector<Read> arrivals[]{
        {{"as the arrival is spoken", 20, {}},
         {"again as it is spoken", 50, {}},
         {"where am I after it", 200, QStringLiteral("not available yet")}},
        {{"where am I from a reader that never spoke the arrival", 1000,
          QStringLiteral("not available yet")}},
    };
    for (const std::vector<Read>& reads : arrivals) {
        form().access()->windowActivated();
        EXPECT_TRUE(placeBets.state().focused);
        for (const Read& read : reads) {
            advance(read.afterMs);
            EXPECT_EQ(placeBets.text(QAccessible::Description), read.description) << read.what;
        }
    }

    pressKey(form(), Qt::Key_2);
    runRace();
    form().access()->windowActivated();
    pressKey(form(), Qt::Key_3);
    EXPECT_EQ(accessible(main().command3).text(QAccessible::Description),
              QStringLiteral("not available yet"));
}

// A big button that lights is said to be ready wherever the focus is: at once
// when the race lights it, after the press's own news when a press does.
TEST_F(HeardState, ABigButtonThatLightsIsSaidToBeReady) {
    pressKey(form(), Qt::Key_1);
    pressKey(form(), Qt::Key_2);
    const std::vector<QString> race = newsOf([this] {
        runRace();
        advance(kLongestNewsMs);
    });
    ASSERT_FALSE(race.empty());
    EXPECT_TRUE(race.back().endsWith(QStringLiteral("3. Next Race is ready"))) << race.back().toStdString();
    const std::vector<QString> settled = newsOf([this] { pressKey(form(), Qt::Key_3); });
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_TRUE(settled.front().endsWith(QStringLiteral("; 1. Place Bets is ready")))
        << settled.front().toStdString();
}

// Space on a dim button says why it did nothing, as its own key does; a held
// key presses once and says nothing more, whether its repeats come marked as
// such or, handed on by a screen reader, as fresh presses right after a
// release.
TEST_F(HeardState, ADimButtonSaysWhyOnceAndAHeldKeyPressesOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Names heard;
    };
    const std::vector<Case> cases{
        {"the line-up, the focus left on the dim 1. Place Bets", [this] { pressKey(form(), Qt::Key_1); }, {}},
        {"Space on it", [this] { pressKey(form(), Qt::Key_Space); }, {"1. Place Bets is not available yet"}},
        {"Return on it",
         [this] { pressKey(form(), Qt::Key_Return); },
         {"1. Place Bets is not available yet"}},
        {"2 held, its repeats marked", [this] { holdKey(form(), Qt::Key_2, 8); }, {"Race 1 is off"}},
        {"3 held, its repeats unmarked",
         [this] {
             for (int i = 0; i < 8; ++i)
                 downKey(form(), Qt::Key_3);
             releaseKey(form(), Qt::Key_3);
         },
         {"3. Next Race is not available yet"}},
        {"3 held, its repeats handed on as a release and a fresh press each",
         [this] {
             advance(300);
             downKey(form(), Qt::Key_3);
             advance(500);
             for (int i = 0; i < 8; ++i) {
                 releaseKey(form(), Qt::Key_3);
                 advance(5);
                 downKey(form(), Qt::Key_3);
                 advance(35);
             }
             releaseKey(form(), Qt::Key_3);
         },
         {"3. Next Race is not available yet"}},
        {"3 tapped twice quickly",
         [this] {
             advance(300);
             pressKey(form(), Qt::Key_3);
             advance(60);
             pressKey(form(), Qt::Key_3);
         },
         {"3. Next Race is not available yet", "3. Next Race is not available yet"}},
        {"3 pressed again a moment later",
         [this] {
             advance(300);
             pressKey(form(), Qt::Key_3);
         },
         {"3. Next Race is not available yet"}},
    };
    for (const Case& c : cases) {
        const std::vector<QString> heard = newsOf(c.act);
        if (c.heard.empty())
            EXPECT_FALSE(heard.empty()) << c.what;
        else
            EXPECT_EQ(heard, c.heard) << c.what;
    }
}

// L, P and R read the line-up, the purses and stakes, and the race again at
// any time, and press nothing.
TEST_F(HeardState, TheReadKeysReadTheTableAgainAndPressNothing) {
    const auto read = [this](int key) {
        const std::vector<QString> heard = newsOf([this, key] { pressKey(form(), key); });
        return heard.size() == 1 ? heard.front() : QStringLiteral("(%1 pieces of news)").arg(heard.size());
    };
    EXPECT_EQ(read(Qt::Key_R), QStringLiteral("Nothing to read yet"));
    pressKey(form(), Qt::Key_1);
    const QString lineUp =
        QStringLiteral("Race 1; lane 1, %1, %2 to 1").arg(main().name(1).text(), main().odds(1).text());
    EXPECT_TRUE(read(Qt::Key_L).startsWith(lineUp)) << read(Qt::Key_L).toStdString();
    click(main().chip(1, 10));
    EXPECT_EQ(read(Qt::Key_P), QStringLiteral("Player 1 purse $200, stake $10, pick none; "
                                              "Player 2 purse $200, stake none, pick none"));
    pressKey(form(), Qt::Key_2);
    advance(1000);
    const QString standing = read(Qt::Key_R);
    EXPECT_TRUE(standing.startsWith(QStringLiteral("Lane 1 ")) &&
                standing.contains(QStringLiteral("leading")))
        << standing.toStdString();
    EXPECT_FALSE(standing.contains(QStringLiteral("winner"))) << "no winner yet";
    EXPECT_EQ(main().bet1.text(), QStringLiteral("10"));
    EXPECT_FALSE(main().command3.enabled());
}

// A stake without a pick, which the race takes and no rat can win, is told
// with the race off; a pick without a stake is no bet and is not.
TEST_F(HeardState, AStakeWithoutAPickIsToldAtTheOff) {
    pressKey(form(), Qt::Key_1);
    click(main().chip(1, 10));
    click(main().pickButton(2, 3));
    EXPECT_EQ(newsOf([this] { pressKey(form(), Qt::Key_2); }),
              (std::vector<QString>{"Race 1 is off; Player 1 stake $10 has no pick"}));
}

} // namespace
} // namespace wdx::test
