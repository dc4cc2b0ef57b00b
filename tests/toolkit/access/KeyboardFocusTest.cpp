/*
 * Sends keys and mouse presses to a form of seven controls, then checks which control has the
 * focus, which handlers ran and what the window paints. The fixture's handlers count into a map
 * keyed by control name, so the effect of a key is read as a number, and focused() gives the focus
 * as a name. The focus stays in the form from one key to the next, so the steps of a test build on
 * one another and cannot be reordered freely.
 */
#include "support/Keys.h"
#include "support/ReadingWindow.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/drawing/Artwork.h"
#include "toolkit/time/VirtualTime.h"
#include "toolkit/window/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace wdx {
namespace {

using namespace look;

// clang-format off
constexpr std::array<ControlSpec, 7> kLayout{{
    {.depth = 1, .name = "first",  .kind = Kind::Picture, .left = 300,  .top = 300,  .width = 600, .height = 300, .text = "square"},
    {.depth = 2, .name = "dim",    .kind = Kind::Picture, .left = 1200, .top = 300,  .width = 600, .height = 300, .flags = Disabled, .text = "square"},
    {.depth = 3, .name = "hidden", .kind = Kind::Label,   .left = 2100, .top = 300,  .width = 600, .height = 300, .flags = Hidden, .text = "H"},
    {.depth = 4, .name = "second", .kind = Kind::Label,   .left = 300,  .top = 1200, .width = 600, .height = 300, .text = "second"},
    {.depth = 5, .name = "secret", .kind = Kind::Label,   .left = 1200, .top = 1200, .width = 600, .height = 300},
    {.depth = 6, .name = "status", .kind = Kind::Label,   .left = 2100, .top = 1200, .width = 600, .height = 300, .text = "200"},
    {.depth = 7, .name = "closer", .kind = Kind::Label,   .left = 300,  .top = 2100, .width = 600, .height = 300, .text = "close."},
}};

// The control names must match rows of kLayout, since a form refuses to be built from a reading
// row without a control. Only "dim" is marked to take the focus when it lights, and "status" is a
// text, so Tab must pass it by.
constexpr std::array<AccessSpec, 7> kReading{{
    {.control = "first",  .role = Role::Button, .name = "First", .key = Qt::Key_1},
    {.control = "dim",    .role = Role::Button, .name = "Dim", .key = Qt::Key_2, .focusWhenLit = true},
    {.control = "hidden", .role = Role::Button, .name = "Hidden"},
    {.control = "second", .role = Role::Button, .name = "Second"},
    {.control = "secret", .role = Role::Button, .name = "Secret"},
    {.control = "status", .role = Role::Text,   .name = "Status", .value = "$%1"},
    {.control = "closer", .role = Role::Button, .name = "close.", .key = Qt::Key_Escape},
}};
// clang-format on

// A small window whose buttons count their clicks; "secret" answers only a
// double-click, as the about window's hot spot does.
class KeyboardFocus : public ::testing::Test {
protected:
    // The form member is already built when this body runs, so its controls can be looked up by
    // name. The lambdas copy the pointer name, which points at a string literal and so stays valid
    // after the loop.
    KeyboardFocus() {
        for (const char* name : {"first", "dim", "hidden", "second", "closer"})
            control(name).onClick = [this, name] { ++clicks[name]; };
        // With no onClick beside it, this handler is what makes "secret" a spot for double-clicks
        // only, and so one the focus must not reach.
        control("secret").onDblClick = [this] { ++clicks["secret"]; };
    }

    Control& control(const char* name) const { return form.get<Control>(name); }
    // An empty string stands for no focus, so a test can compare names without first checking for
    // null.
    std::string focused() const {
        const Control* focused = form.access()->focus().focused();
        return focused ? focused->name() : "";
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test::pressKey(form, key, modifiers);
    }
    // The event goes straight to the form, without a release after it; the same point serves as
    // local and global position.
    void mousePress(QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &event);
    }
    // Returns the name focused after every key press, and leaves the focus where the last one put
    // it. Tests therefore also call it just to move: tabs(2) from no focus ends on "second".
    std::vector<std::string> tabs(int count, int tabKey = Qt::Key_Tab) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            key(tabKey);
            seen.push_back(focused());
        }
        return seen;
    }

    // Declared before the form, as is the clock, because the form is given both: members are built
    // in this order and destroyed in reverse, so the two outlive it.
    Artwork square{QSize(40, 20), [](QPainter& p) { p.fillRect(0, 0, 40, 20, QColor(255, 205, 21)); }};
    VirtualTime time;
    // The lookup ignores the name it is asked for, so both picture controls show the same square.
    Form form{test::readingWindow("Keys", kReading), kLayout, {}, time, [this](std::string_view) {
                  return &square;
              }};
    std::map<std::string, int> clicks;
};

using Order = std::vector<std::string>;

TEST_F(KeyboardFocus, TabVisitsTheButtonsThatTakeAClickInReadingOrderAndWraps) {
    EXPECT_EQ(tabs(4), (Order{"first", "second", "closer", "first"}))
        << "dim, hidden, a text and a double-click-only spot are never focused";
    // The focus stands on "first" after the wrap above, so the first step back wraps the other
    // way, to "closer". The third ends on "first" again, which is why "dim" comes next once it is
    // lit.
    EXPECT_EQ(tabs(3, Qt::Key_Backtab), (Order{"closer", "second", "first"}));

    control("dim").setEnabled(true);
    control("hidden").setVisible(true);
    EXPECT_EQ(tabs(4), (Order{"dim", "hidden", "second", "closer"}));
}

TEST_F(KeyboardFocus, ShiftTabFromNothingStartsAtTheLastButton) {
    EXPECT_EQ(tabs(1, Qt::Key_Backtab), Order{"closer"});
}

TEST_F(KeyboardFocus, SpaceReturnAndShortcutsPressAsAClickWould) {
    key(Qt::Key_Space);
    // This check has to come before the counts below: reading clicks["dim"] adds an entry of 0,
    // after which the map is no longer empty.
    EXPECT_TRUE(clicks.empty()) << "nothing has the focus yet";
    tabs(2);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(clicks["second"], 2);

    key(Qt::Key_1);
    key(Qt::Key_2);
    key(Qt::Key_Escape);
    EXPECT_EQ(clicks["first"], 1);
    EXPECT_EQ(clicks["dim"], 0) << "a dim button ignores its key as it ignores a click";
    EXPECT_EQ(clicks["closer"], 1);

    // Shown and enabled, this button could take a press, and its row names no shortcut. An unknown
    // key must not be matched with a row that has no key.
    control("hidden").setVisible(true);
    const auto before = clicks;
    key(Qt::Key_unknown);
    EXPECT_EQ(clicks, before) << "a key the keyboard cannot name presses nothing";
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(clicks["first"], 1) << "Ctrl+1 is left to others";
    EXPECT_EQ(focused(), "second") << "a shortcut does not move the focus";
}

TEST_F(KeyboardFocus, AControlThatTakesOnlyDoubleClicksNeverTakesTheFocus) {
    control("secret").setVisible(true);
    // Three buttons can take the focus here, so eight steps go round twice and two further, enough
    // to pass the place of "secret" in the order more than once.
    for (const std::string& name : tabs(8))
        EXPECT_NE(name, "secret");
    EXPECT_FALSE(form.access()->focus().focusable(control("secret")));
}

// A press that dims its own button leaves the focus there, so a second quick
// key lands on it as a second click would; Tab moves on from it as from any
// button. A focused button that is hidden hands the focus on, once the whole
// handler is over.
TEST_F(KeyboardFocus, TheFocusStaysOnAButtonItsOwnPressDimsAndMovesOnFromAHiddenOne) {
    // This replaces the counting handler of the fixture. It lights "dim" in the middle of a press,
    // and although that button is marked to take the focus when it lights, it must not do so then,
    // or the second Space would press it.
    control("first").onClick = [this] {
        ++clicks["first"];
        control("first").setEnabled(false);
        control("dim").setEnabled(true);
    };
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    EXPECT_EQ(focused(), "first");
    EXPECT_EQ(clicks["first"], 1);
    EXPECT_EQ(clicks["dim"], 0) << "the second Space presses nothing, as a second click would";
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "dim");
    // Going back from "dim", the next button would be "first", but its own press has disabled it,
    // so the step wraps to "closer".
    EXPECT_EQ(tabs(1, Qt::Key_Backtab), Order{"closer"}) << "a dim button is passed over on the way back";

    // Hides and shows the focused button within one press. Were the focus handed on at the moment
    // of hiding, it would be gone before the button came back. Hiding "closer" as well leaves no
    // button after "second" for the later wrap.
    control("second").onClick = [this] {
        control("second").setVisible(false);
        control("second").setVisible(true);
        control("closer").setVisible(false);
    };
    // From "closer" the two steps wrap past the disabled "first" to "dim" and then reach "second".
    tabs(2);
    ASSERT_EQ(focused(), "second");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "second") << "shown again before the press ended, it keeps the focus";
    // No press is running now, so the focus moves at once. "secret" takes no focus, "closer" is
    // hidden and "first" is disabled, which leaves "dim".
    control("second").setVisible(false);
    EXPECT_EQ(focused(), "dim") << "a hidden button hands the focus on at once, wrapping";
    control("dim").setEnabled(false);
    EXPECT_EQ(focused(), "dim");
}

// The keypad is the screen reader's, as is whatever comes while its modifier
// is held: it may hand such keys on late, and they must press nothing.
TEST_F(KeyboardFocus, KeysTheScreenReaderOwnsPressNothing) {
    key(Qt::Key_Tab);
    // "first" has the focus and Key_1 is its shortcut, so without the keypad modifier both this
    // key and the next would press it.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    key(Qt::Key_1, Qt::KeypadModifier);
    test::downKey(form, Qt::Key_Insert);
    key(Qt::Key_Space);
    key(Qt::Key_1);
    EXPECT_TRUE(clicks.empty());
    test::releaseKey(form, Qt::Key_Insert);
    key(Qt::Key_Space);
    EXPECT_EQ(clicks["first"], 1) << "once the modifier is let go, keys press again";

    // Insert goes down and no release follows in this window. The activation change sent next must
    // clear the held modifier, or Space would stay blocked from then on.
    test::downKey(form, Qt::Key_Insert);
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&form, &activation);
    key(Qt::Key_Space);
    EXPECT_EQ(clicks["first"], 2) << "a modifier let go in another window is held no longer";
}

// Who takes the focus of itself: the first button when the window shows, and
// a button marked for it when it lights outside a press while the focus rests
// on a dim one, as "3. Next Race" when the race is over.
TEST_F(KeyboardFocus, TheFirstButtonTakesTheFocusAsTheWindowShowsAndAMarkedOneAsItLights) {
    form.show();
    EXPECT_EQ(focused(), "first");
    EXPECT_FALSE(form.access()->focus().ringShown()) << "the ring waits for a key";

    // Disabling the focused button outside a press leaves the focus on it. That is the state in
    // which a marked button may take the focus over when it lights.
    control("first").setEnabled(false);
    EXPECT_EQ(focused(), "first");
    control("dim").setEnabled(true);
    EXPECT_EQ(focused(), "dim");

    control("dim").setEnabled(false);
    // Tab leaves the disabled "dim", passes the hidden button and lands on "second", which is
    // enabled. Lighting "dim" again must now change nothing.
    tabs(1);
    ASSERT_EQ(focused(), "second");
    control("dim").setEnabled(true);
    EXPECT_EQ(focused(), "second") << "a focus the player moved to a lit button stays there";
}

TEST_F(KeyboardFocus, TheRingShowsOnlyAfterAKeyAndGoesAtTheNextMousePress) {
    const QImage untouched = form.render();
    // Escape is the shortcut of "closer", whose handler only counts, so the picture may differ
    // only if a ring were drawn.
    key(Qt::Key_Escape);
    EXPECT_EQ(form.render(), untouched) << "a key without a focused button draws no ring";

    key(Qt::Key_Tab);
    const QImage ringed = form.render();
    const QRectF box = control("first").box();
    // The ring is white next to the button and black around that. The box starts at 20, 20 and is
    // 40 wide, so row 19 is white and row 18 black. QRectF::right() is left plus width, here 60
    // and already outside, so column 61 is the second one out and black.
    EXPECT_EQ(ringed.pixelColor(box.left() + 10, box.top() - 1), QColor(Qt::white));
    EXPECT_EQ(ringed.pixelColor(box.left() + 10, box.top() - 2), QColor(Qt::black));
    EXPECT_EQ(ringed.pixelColor(box.right() + 1, box.top() + 10), QColor(Qt::black));
    EXPECT_EQ(ringed.copy(box.toRect()), untouched.copy(box.toRect())) << "the ring leaves the button's face";

    // The point 1, 1 lies outside all the controls, so what changes in the picture comes from the
    // mouse press itself and not from a click on a button.
    mousePress({1, 1});
    EXPECT_EQ(form.render(), untouched);
    EXPECT_EQ(focused(), "first") << "the focus stays for the next key";
    key(Qt::Key_Tab);
    EXPECT_NE(form.render(), untouched);
}

} // namespace
} // namespace wdx
