/*
 * Plays the same table twice from one seed, once by keys and once by mouse, and compares a text
 * dump of the two games. A setup clicked into both brings them to where the button under test is
 * lit; then one game gets key presses and the other the matching clicks. Time is virtual and both
 * generators start at 777, so a difference in the dump comes from the input and not from chance.
 * Five buttons, two keys and two ways of pressing combine into 20 cases.
 */
#include "support/Keys.h"
#include "support/VirtualGame.h"
#include "table/MainLayout.h"
#include "table/TableLoad.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace wdx::test {
namespace {

// Virtual time, not real time. A race that never lights command3 ends the loop after 1200 steps of
// 50 ms instead of hanging the test.
constexpr int kLongestRaceMs = 60'000;

// Everything the table shows and holds: every control's text, picture, place,
// visibility and enabled flag, which side windows stand, and how often the
// end was asked for.
std::string tableOf(VirtualGame& game) {
    std::string seen;
    for (const ControlSpec& spec : mainLayout()) {
        // Relies on every name in the layout belonging to a control of the window.
        const Control& control = *game.main().window().find(spec.name);
        seen += std::string(spec.name) + (control.visible() ? " shown" : " hidden") +
                (control.enabled() ? " lit" : " dim") + " at " + std::to_string(control.box().left()) + "," +
                std::to_string(control.box().top());
        if (const auto* label = dynamic_cast<const Label*>(&control))
            seen += " \"" + label->text().toStdString() + "\"";
        // The picture is told by its address, so the two games match only when both show the very
        // same picture object. The number means nothing outside this run.
        if (const auto* picture = dynamic_cast<const Picture*>(&control))
            seen += " picture " + std::to_string(reinterpret_cast<std::uintptr_t>(picture->picture()));
        seen += "\n";
    }
    const SideWindows& windows = game.game.sideWindows();
    seen += std::string("about ") + (windows.info() ? "open" : "none") + ", help " +
            (windows.help() ? "open" : "none");
    return seen + ", end asked " + std::to_string(game.endRequests) + "\n";
}

void runRace(VirtualGame& game) {
    for (int ms = 0; ms < kLongestRaceMs && !game.main().command3.enabled(); ms += 50)
        game.time.advance(50);
}

// The table brought to where the button under test is lit.
using Setup = std::function<void(VirtualGame&)>;
// Button keeps only a pointer to its setup, so the setups are named constants that outlive the
// list of cases.
const Setup kFresh = [](VirtualGame&) {};
const Setup kLinedUp = [](VirtualGame& game) { game.click(game.main().command1); };
// The chip and the pick have to come between the line-up and the start, the span in which the
// betting controls are lit.
const Setup kFinished = [](VirtualGame& game) {
    game.click(game.main().command1);
    game.click(game.main().chip(1, 10));
    game.click(game.main().pickButton(1, 2));
    game.click(game.main().command2);
    runRace(game);
};

// Twice is set against a click and a double-click, Held against one single click.
enum class Press { Twice, Held };

// The keys find the button by name and the mouse finds it by control, so both strings must mean
// the same button.
struct Button {
    const char* name;
    const char* control;
    const Setup* setup;
};

// clang-format off
const Button kButtons[] = {
    {"1. Place Bets",        "command1", &kFresh},
    {"2. Begin Race",        "command2", &kLinedUp},
    {"3. Next Race",         "command3", &kFinished},
    {"Player 1: $50 chip",   "p1b50",    &kLinedUp},
    {"Player 2: pick rat 3", "p2r3",     &kLinedUp},
};
// clang-format on

void PrintTo(const Button& button, std::ostream* out) { *out << button.name; }

using Case = std::tuple<Button, int, Press>;

// Gives names such as command1SpaceTwice. The control's name is used because googletest takes no
// spaces or punctuation in a case name.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [button, key, press] = info.param;
    return std::string(button.control) + (key == Qt::Key_Space ? "Space" : "Return") +
           (press == Press::Twice ? "Twice" : "Held");
}

class DoubledKeys : public ::testing::TestWithParam<Case> {};

// Two quick key presses do what two quick clicks do, and a held key what a
// held mouse button does: on a button its own first press dims, the second
// lands on the same button and presses nothing.
TEST_P(DoubledKeys, EndTheTableWhereTheSameClicksWould) {
    const auto& [button, key, press] = GetParam();
    VirtualGame byKeys(777);
    VirtualGame byMouse(777);
    for (VirtualGame* game : {&byKeys, &byMouse}) {
        main::Form_Load(game->main());
        game->main().window().show();
        (*button.setup)(*game);
    }

    Form& keyed = byKeys.main().window();
    ASSERT_TRUE(tabTo(keyed, QString::fromUtf8(button.name)));
    if (press == Press::Twice) {
        for (int i = 0; i < 2; ++i) {
            pressKey(keyed, key);
            releaseKey(keyed, key);
        }
    } else {
        pressKey(keyed, key);
        for (int i = 0; i < 5; ++i)
            pressKey(keyed, key, Qt::NoModifier, Repeat::Yes);
        releaseKey(keyed, key);
    }

    Form& clicked = byMouse.main().window();
    const QPointF centre = clicked.find(button.control)->box().center();
    if (press == Press::Twice)
        VirtualGame::doubleClickAt(clicked, centre);
    else
        clicked.clickAt(centre);

    EXPECT_EQ(tableOf(byKeys), tableOf(byMouse));
}

INSTANTIATE_TEST_SUITE_P(OnEveryKindOfButton, DoubledKeys,
                         ::testing::Combine(::testing::ValuesIn(kButtons),
                                            ::testing::Values(Qt::Key_Space, Qt::Key_Return),
                                            ::testing::Values(Press::Twice, Press::Held)),
                         caseName);

} // namespace
} // namespace wdx::test
