/*
 * Reads a form through Qt's accessibility interfaces as a screen reader would, changes its
 * controls, and checks what the interfaces answer and which events go out. Listener records the
 * events, and the fixture's child() finds a row by the start of its name. What a test has read
 * before a change matters, because some news goes only to a client that holds the old value: a
 * lookup that seems idle can decide whether an event is due. Announcements also depend on the
 * virtual clock, which the tests move forward by hand.
 */
#include "support/Keys.h"
#include "support/ReadingWindow.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/access/NewsPace.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/drawing/Artwork.h"
#include "toolkit/time/VirtualTime.h"
#include "toolkit/window/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wdx {
namespace {

using namespace look;

// clang-format off
constexpr std::array<ControlSpec, 6> kLayout{{
    {.depth = 1, .name = "press",   .kind = Kind::Picture, .left = 300,  .top = 150, .width = 600, .height = 300, .text = "square"},
    {.depth = 2, .name = "purse",   .kind = Kind::Label,   .left = 1200, .top = 150, .width = 900, .height = 300, .text = "200"},
    {.depth = 3, .name = "name3",   .kind = Kind::Label,   .left = 300,  .top = 900, .width = 900, .height = 300},
    {.depth = 4, .name = "face",    .kind = Kind::Picture, .left = 1500, .top = 900, .width = 600, .height = 300, .flags = Stretched, .text = "square"},
    {.depth = 5, .name = "winner",  .kind = Kind::Label,   .left = 300,  .top = 1500, .width = 600, .height = 300},
    {.depth = 6, .name = "later",   .kind = Kind::Label,   .left = 1200, .top = 1500, .width = 600, .height = 300, .flags = Hidden | Disabled, .text = "G"},
}};

// %1 in a value is the control's own text: "200" reads as "$200". The about entry points at
// another control whose text is added, so the portrait's name ends with the text of "name3". For
// the winner the pointer is itself filled in: the text "3" gives "name3", and that control's text
// becomes %2 of the announcement.
constexpr std::array<AccessSpec, 6> kReading{{
    {.control = "press",  .role = Role::Button,  .name = "1. Place Bets", .key = Qt::Key_1},
    {.control = "purse",  .role = Role::Text,    .name = "Player 1 purse", .value = "$%1"},
    {.control = "name3",  .role = Role::Text,    .name = "Lane 3 rat"},
    {.control = "face",   .role = Role::Graphic, .name = "Lane 3 portrait", .about = "name3"},
    {.control = "winner", .role = Role::Text,    .name = "Winner", .about = "name%1", .announce = "Winner: lane %1, %2"},
    {.control = "later",  .role = Role::Button,  .name = "G"},
}};
// clang-format on

// Listens in the screen reader's place and keeps what it is told.
class Listener {
public:
    // Name and detail are copied while the event is being delivered, since the interface would
    // answer with newer texts later in the test. What detail holds depends on the event type, and
    // for many types it is empty.
    struct Heard {
        QAccessible::Event type;
        QString name;
        QString detail;
    };

    // The pointer is set before the listener is installed, so that hear() finds a vector from the
    // first event on; the destructor goes the other way round. Only one Listener may live at a
    // time, because they share s_heard.
    Listener() {
        s_heard = &heard;
        setAccessListener(&Listener::hear);
    }
    ~Listener() {
        setAccessListener(nullptr);
        s_heard = nullptr;
    }
    // A copy would clear the listener and s_heard in its destructor while the first object still
    // expected to hear events.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Keeps the order in which the events came and returns copies, so a result already taken does
    // not grow with later events.
    std::vector<Heard> of(QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& one : heard)
            if (one.type == type)
                found.push_back(one);
        return found;
    }

    std::vector<Heard> heard;

private:
    // Being static, it reaches the recording through s_heard. Reading the name below also makes
    // this listener a client that holds the name again, so a later change of it is told once more.
    static void hear(QAccessibleEvent& event) {
        QAccessibleInterface* iface = event.accessibleInterface();
        QString detail;
        if (event.type() == QAccessible::TextUpdated) {
            auto& update = static_cast<QAccessibleTextUpdateEvent&>(event);
            detail = update.textRemoved() + QStringLiteral(" -> ") + update.textInserted();
        } else if (event.type() == QAccessible::StateChanged) {
            // changedStates() says which flags changed, not what they are now. "disabled" is
            // therefore recorded when a button is enabled as well as when it is disabled.
            detail = static_cast<QAccessibleStateChangeEvent&>(event).changedStates().disabled
                         ? QStringLiteral("disabled")
                         : QString();
        } else if (iface && event.type() == QAccessible::Alert) {
            // An alert carries its words in the description; the name is still the one of the row
            // that raised it.
            detail = iface->text(QAccessible::Description);
        }
        s_heard->push_back({event.type(), iface ? iface->text(QAccessible::Name) : QString(), detail});
    }
    static inline std::vector<Heard>* s_heard = nullptr;
};

class WindowAccessible : public ::testing::Test {
protected:
    QAccessibleInterface* window() const { return QAccessible::queryAccessibleInterface(&form); }
    // Compares only the start, because a text's name goes on with its value: "Player 1 purse"
    // finds "Player 1 purse: $200". The first match in reading order wins, and null comes back if
    // there is none. The search reads the names of the rows up to the match, which counts as a
    // client's read of them and so affects which later changes are told.
    QAccessibleInterface* child(const char* name) const {
        for (int i = 0; i < window()->childCount(); ++i)
            if (window()->child(i)->text(QAccessible::Name).startsWith(QString::fromUtf8(name)))
                return window()->child(i);
        return nullptr;
    }
    std::vector<std::string> children() const {
        std::vector<std::string> names;
        for (int i = 0; i < window()->childCount(); ++i)
            names.push_back(window()->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }
    Label& label(const char* name) const { return form.get<Label>(name); }
    void key(int key) { test::pressKey(form, key); }

    Artwork square{QSize(40, 20), [](QPainter& p) { p.fillRect(0, 0, 40, 20, Qt::red); }};
    VirtualTime time;
    // Mutable because the const helpers above pass its address to queryAccessibleInterface, which
    // takes a pointer to a non-const object. It comes after the picture and the clock, so that
    // both outlive it.
    mutable Form form{test::readingWindow("WDX", kReading), kLayout, {}, time, [this](std::string_view) {
                          return &square;
                      }};
};

using Names = std::vector<std::string>;

TEST_F(WindowAccessible, TheWindowIsAFrameWithOneChildPerShownRowInReadingOrder) {
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->role(), QAccessible::Window);
    EXPECT_EQ(window()->text(QAccessible::Name), QStringLiteral("WDX"));
    // "later" is hidden and so missing here, while the label of "name3" is present without a text:
    // its name is then the bare "Lane 3 rat", with no colon.
    EXPECT_EQ(children(),
              (Names{"1. Place Bets", "Player 1 purse: $200", "Lane 3 rat", "Lane 3 portrait", "Winner"}))
        << "a text's name carries its value, which screen readers speak in place of the text";

    // The button is still disabled, but being visible is enough to be listed.
    form.get<Control>("later").setVisible(true);
    form.get<Picture>("face").setPicture(nullptr);
    EXPECT_EQ(children(), (Names{"1. Place Bets", "Player 1 purse: $200", "Lane 3 rat", "Winner", "G"}))
        << "a picture control without a picture shows nothing to read";
    for (int i = 0; i < window()->childCount(); ++i) {
        EXPECT_EQ(window()->indexOfChild(window()->child(i)), i);
        EXPECT_EQ(window()->child(i)->parent(), window());
    }
}

TEST_F(WindowAccessible, RolesNamesAndValuesSayWhatEachControlIsAndShows) {
    QAccessibleInterface* button = child("1. Place Bets");
    EXPECT_EQ(button->role(), QAccessible::PushButton);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              (QStringList{QString(), QStringLiteral("1")}))
        << "the bridge's shortcut and accelerator, which a screen reader speaks with the button";
    EXPECT_EQ(button->textInterface(), nullptr);

    QAccessibleInterface* purse = child("Player 1 purse");
    EXPECT_EQ(purse->role(), QAccessible::StaticText);
    EXPECT_EQ(purse->text(QAccessible::Value), QStringLiteral("$200"));
    ASSERT_NE(purse->textInterface(), nullptr);
    // An end of -1 asks for everything up to the end of the text.
    EXPECT_EQ(purse->textInterface()->text(0, -1), QStringLiteral("Player 1 purse: $200"))
        << "the text reads as the name does, for a screen reader's review of the window";
    // "Player 1 purse: " takes offsets 0 to 15 and the "$" stands at 16, so 17 up to but not
    // including 19 is the "20" of "200".
    EXPECT_EQ(purse->textInterface()->text(17, 19), QStringLiteral("20"));
    EXPECT_EQ(purse->actionInterface(), nullptr);
    EXPECT_TRUE(purse->state().readOnly);
    label("purse").setText(QString());
    EXPECT_EQ(purse->text(QAccessible::Value), QString()) << "an empty text reads as empty, not as \"$\"";

    QAccessibleInterface* portrait = child("Lane 3 portrait");
    EXPECT_EQ(portrait->role(), QAccessible::Graphic);
    label("name3").setText(QStringLiteral("Whisker"));
    EXPECT_EQ(portrait->text(QAccessible::Name), QStringLiteral("Lane 3 portrait, Whisker"));
}

TEST_F(WindowAccessible, APressGoesTheWayOfAClickAndStatesFollowTheButton) {
    int clicks = 0;
    Control& press = form.get<Control>("press");
    // The handler is needed for the focus checks too, since a control without onClick does not
    // take the focus.
    press.onClick = [&] { ++clicks; };
    QAccessibleInterface* button = child("1. Place Bets");
    // The form has not been shown yet, and the press still reaches the handler. The button can
    // take the focus but does not have it before the window shows.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->state().focusable);
    EXPECT_FALSE(button->state().focused);

    form.show();
    // "press" is the only button that can take the focus here, as "later" is hidden and disabled,
    // so Tab ends on it.
    key(Qt::Key_Tab);
    EXPECT_TRUE(button->state().focused);
    EXPECT_EQ(window()->focusChild(), button);
    form.hide();
    EXPECT_FALSE(button->state().focused) << "a closed window holds no focus on the bus";
    EXPECT_EQ(window()->focusChild(), nullptr);

    press.setEnabled(false);
    EXPECT_TRUE(button->state().disabled);
    EXPECT_FALSE(button->state().focusable);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "a disabled button takes no press";
    // Enabled again before it is hidden, so that only its being hidden can be what stops the next
    // press.
    press.setEnabled(true);
    press.setVisible(false);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "nor does a hidden one, which no click could reach";
}

TEST_F(WindowAccessible, ExtentsAreTheControlsBoxOnTheScreen) {
    form.move(100, 40);
    const QPoint origin = form.mapToGlobal(QPoint(0, 0));
    // Fifteen layout units make one pixel: left 300 and top 150 become 20 and 10. In the same way
    // the purse, at 1200 and 900 wide, starts at 80 and is 60 pixels wide.
    EXPECT_EQ(child("1. Place Bets")->rect(), QRect(origin + QPoint(20, 10), QSize(40, 20)))
        << "a picture control takes its picture's size";
    EXPECT_EQ(child("Player 1 purse")->rect(), QRect(origin + QPoint(80, 10), QSize(60, 20)));
    // The point 85, 15 lies within the purse, which covers 80 to 140 across and 10 to 30 down. The
    // point 5, 5 lies in no control, and the answer there is null and not the window.
    EXPECT_EQ(window()->childAt(origin.x() + 85, origin.y() + 15), child("Player 1 purse"));
    EXPECT_EQ(window()->childAt(origin.x() + 5, origin.y() + 5), nullptr);
}

TEST_F(WindowAccessible, ChangesAreToldOnlyWhileAScreenReaderListens) {
    // These lookups and the read of the button's state are part of the test. They make this client
    // hold the names, texts and state that are about to change; without them the first changes
    // would bring no news.
    QAccessibleInterface* purse = child("Player 1 purse");
    QAccessibleInterface* button = child("1. Place Bets");
    ASSERT_NE(child("Lane 3 portrait"), nullptr);
    EXPECT_FALSE(button->state().disabled);
    {
        const Listener listener;
        label("purse").setText(QStringLiteral("190"));
        form.get<Control>("press").setEnabled(false);
        form.get<Control>("later").setVisible(true);
        label("name3").setText(QStringLiteral("Whisker"));

        const auto texts = listener.of(QAccessible::TextUpdated);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].name, QStringLiteral("Player 1 purse: $190"));
        // The removed and inserted texts are the whole spoken text, name included, and not just
        // the digits that differ.
        EXPECT_EQ(texts[0].detail, QStringLiteral("Player 1 purse: $200 -> Player 1 purse: $190"));
        EXPECT_EQ(texts[1].name, QStringLiteral("Lane 3 rat: Whisker"));
        EXPECT_EQ(texts[1].detail, QStringLiteral("Lane 3 rat -> Lane 3 rat: Whisker"));
        const auto states = listener.of(QAccessible::StateChanged);
        // Showing "later" is told as a new child and not as a change of state, so the one event
        // here belongs to "press".
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].name, QStringLiteral("1. Place Bets"));
        EXPECT_EQ(states[0].detail, QStringLiteral("disabled"));
        const auto joined = listener.of(QAccessible::ObjectCreated);
        ASSERT_EQ(joined.size(), 1u) << "G joins the window's children";
        EXPECT_EQ(joined[0].name, QStringLiteral("G"));
        // One new text in "name3" renames two rows, the label itself and the portrait that points
        // at it, in that order after the purse.
        std::vector<QString> renamed;
        for (const auto& heard : listener.of(QAccessible::NameChanged))
            renamed.push_back(heard.name);
        EXPECT_EQ(renamed, (std::vector<QString>{QStringLiteral("Player 1 purse: $190"),
                                                 QStringLiteral("Lane 3 rat: Whisker"),
                                                 QStringLiteral("Lane 3 portrait, Whisker")}))
            << "a text's own name changes with it, and so does a name it ends";
    }
    // The listener went away with the block above, so this change and the next reach nobody.
    label("purse").setText(QStringLiteral("180"));
    form.get<Control>("press").setEnabled(true);
    const Listener late;
    label("purse").setText(QStringLiteral("170"));
    const auto texts = late.of(QAccessible::TextUpdated);
    ASSERT_EQ(texts.size(), 1u);
    // The client was last told "$190", so that is the text the news must replace. With "$180" as
    // the removed text, the client would be asked to drop something it does not hold.
    EXPECT_EQ(texts[0].detail, QStringLiteral("Player 1 purse: $190 -> Player 1 purse: $170"))
        << "what changed while nobody listened was never told, and is not now";
    EXPECT_EQ(purse->text(QAccessible::Value), QStringLiteral("$170"));
    EXPECT_FALSE(button->state().disabled);
}

// A client keeps the states and texts it read, and drops a name it is told
// changed until it reads it again: a text or a button's states it never read,
// and a name it has not read since the last news of it, change with no news.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> g_told;

// Uses a bare recorder instead of Listener, whose hear() reads the name of the sender and would so
// make the client hold it again after every event. Here nothing is read unless the test does it.
TEST_F(WindowAccessible, AChangeIsToldOnlyToAClientThatHoldsWhatItReplaces) {
    g_told.clear();
    setAccessListener(
        [](QAccessibleEvent& event) { g_told.emplace_back(event.type(), event.accessibleInterface()); });
    // Counts by the type and the address of the interface, so comparing does not read a name or a
    // state.
    const auto told = [](QAccessible::Event type, QAccessibleInterface* iface) {
        return std::count(g_told.begin(), g_told.end(), std::pair(type, iface));
    };
    // Fetched by index and not with child("Player 1 purse"), because that search would read the
    // purse's name, and with it the text that must still count as unread.
    QAccessibleInterface* purse = window()->child(1);
    label("purse").setText(QStringLiteral("190"));
    EXPECT_EQ(told(QAccessible::TextUpdated, purse), 0) << "the purse's text was never read";
    // A text's name contains its value, so this read is enough to make the client hold the text,
    // and the next change is told.
    EXPECT_EQ(purse->text(QAccessible::Name), QStringLiteral("Player 1 purse: $190"));
    label("purse").setText(QStringLiteral("180"));
    EXPECT_EQ(told(QAccessible::TextUpdated, purse), 1);

    // The two searches read names only. That is why the portrait's next renaming is told, while
    // the button's change of state is not.
    QAccessibleInterface* button = child("1. Place Bets");
    QAccessibleInterface* portrait = child("Lane 3 portrait");
    const auto enable = [this](bool enabled) { form.get<Control>("press").setEnabled(enabled); };
    const auto rename = [this](const char* rat) { label("name3").setText(QString::fromUtf8(rat)); };

    enable(false);
    rename("Whisker");
    EXPECT_EQ(told(QAccessible::StateChanged, button), 0) << "the button's states were never read";
    EXPECT_EQ(told(QAccessible::NameChanged, portrait), 1) << "the portrait's name was read";
    rename("Tungsten");
    EXPECT_EQ(told(QAccessible::NameChanged, portrait), 1) << "a name dropped is not told again";

    // Reading the state and the name here starts the news again for both. The state then stays
    // held over two changes and gives two events, while the name gives one and has to be read anew
    // for the next.
    EXPECT_TRUE(button->state().disabled);
    EXPECT_EQ(portrait->text(QAccessible::Name), QStringLiteral("Lane 3 portrait, Tungsten"));
    enable(true);
    enable(false);
    rename("Pip");
    EXPECT_EQ(told(QAccessible::StateChanged, button), 2)
        << "states once read are kept, and each change told";
    EXPECT_EQ(told(QAccessible::NameChanged, portrait), 2) << "a name read again is told again";
    setAccessListener(nullptr);
}

TEST_F(WindowAccessible, TheWinnersDeclarationIsAnAlertNamingTheLaneAndTheRat) {
    const Listener listener;
    // The rat's name is set first, because the announcement is put together from this label when
    // the winner's text changes.
    label("name3").setText(QStringLiteral("Whisker"));
    label("winner").setText(QStringLiteral("3"));
    const auto alerts = listener.of(QAccessible::Alert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].detail, QStringLiteral("Winner: lane 3, Whisker"));
    EXPECT_EQ(child("Winner")->text(QAccessible::Description), QStringLiteral("Winner: lane 3, Whisker"));
    EXPECT_EQ(listener.of(QAccessible::DescriptionChanged).size(), 1u);
    // The notification stands after the rows of the reading table, so it is the last child.
    QAccessibleInterface* notification = window()->child(window()->childCount() - 1);
    EXPECT_EQ(notification->role(), QAccessible::Notification) << "a notification joins the window";
    EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Winner: lane 3, Whisker"));
    EXPECT_EQ(notification->rect(), child("Winner")->rect());
    const auto joined = listener.of(QAccessible::ObjectCreated);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].name, QStringLiteral("Winner: lane 3, Whisker"));

    // Clearing the text takes the notification away but does not cut short the time the reader is
    // given to speak the alert, so the "X" that follows still has to wait.
    label("winner").setText(QString());
    EXPECT_EQ(children(), (Names{"1. Place Bets", "Player 1 purse: $200", "Lane 3 rat: Whisker",
                                 "Lane 3 portrait, Whisker", "Winner"}))
        << "the notification leaves when the winner is cleared";
    EXPECT_EQ(listener.of(QAccessible::ObjectDestroyed).size(), 1u);
    label("winner").setText(QStringLiteral("X"));
    EXPECT_EQ(listener.of(QAccessible::Alert).size(), 1u) << "the next waits until the last has been heard";
    // Moves the clock by the time the first announcement is reckoned to take, after which the
    // waiting one goes out.
    time.advance(NewsPace::speakingMs(QStringLiteral("Winner: lane 3, Whisker")));
    EXPECT_EQ(listener.of(QAccessible::Alert).size(), 2u);
    // "X" leads to "nameX", which no control is called, so %2 is filled with nothing and the comma
    // and space stay at the end.
    EXPECT_EQ(child("Winner")->text(QAccessible::Description), QStringLiteral("Winner: lane X, "))
        << "a text that names no lane's rat is read without one, and nothing breaks";
}

// News that waits wakes the program only at the moment it can be told, the
// first look of its 50 ms rhythm that finds the reader quiet, and not at all
// once it has been told.
TEST_F(WindowAccessible, NewsThatWaitsWakesTheProgramOnlyWhenItCanBeTold) {
    const Listener listener;
    label("name3").setText(QStringLiteral("Whisker"));
    label("winner").setText(QStringLiteral("3"));
    const std::int64_t busyMs = NewsPace::speakingMs(QStringLiteral("Winner: lane 3, Whisker"));
    constexpr std::int64_t kWaitsFromMs = 7;
    // Moving on by 7 ms puts the start of the wait off the 50 ms grid counted from 0, so the test
    // can tell whether the rhythm runs from the start of the wait.
    time.advance(kWaitsFromMs);
    label("winner").setText(QString());
    label("winner").setText(QStringLiteral("4"));
    // Rounds the time left up to whole steps of 50 and counts them from the start of the wait. If
    // busyMs were 1000, 993 ms would be left, (993 + 49) / 50 gives 20 steps, and the news would
    // be told at 7 + 1000 = 1007.
    const std::int64_t toldAtMs = kWaitsFromMs + (busyMs - kWaitsFromMs + 49) / 50 * 50;
    // Taken after the news has begun to wait, so that only wakes caused by the waiting are
    // counted.
    const std::uint64_t ticks = time.ticks();
    // Goes one millisecond at a time and stops just before the expected moment, so a wake that
    // comes too early fails with the time at which it came.
    while (time.now() < toldAtMs - 1) {
        time.advance(1);
        ASSERT_EQ(time.ticks(), ticks) << "woken while the reader speaks, at " << time.now() << " ms";
    }
    EXPECT_EQ(listener.of(QAccessible::Alert).size(), 1u);
    time.advance(1);
    EXPECT_EQ(time.ticks(), ticks + 1);
    EXPECT_EQ(listener.of(QAccessible::Alert).size(), 2u) << "told at the look that finds the reader quiet";
    // Ten more seconds without a tick show that no timer goes on running once the queue is empty.
    time.advance(10'000);
    EXPECT_EQ(time.ticks(), ticks + 1) << "nothing waits";
}

// A bridge that comes up late hears of the window at the front and its focus,
// and of no window behind it, whose button a screen reader would speak as if
// it had the focus.
TEST_F(WindowAccessible, ABridgeThatComesUpLateHearsOnlyOfTheFrontWindow) {
    Form front(test::readingWindow("Front", kReading), kLayout, {}, time,
               [this](std::string_view) { return &square; });
    for (Form* window : {&form, &front}) {
        // An empty handler is enough for the button to take the focus as its window shows. Both
        // windows then have a focused button, and the test can tell which of them is reported.
        window->get<Control>("press").onClick = [] {};
        window->show();
    }
    front.activateWindow();
    QApplication::processEvents();
    // If the window system did not bring this window to the front, the checks below would say
    // nothing, so the test stops here instead.
    ASSERT_TRUE(front.isActiveWindow());
    ASSERT_FALSE(form.isActiveWindow());
    // Installed only after both windows are shown and activated, so the news of that is not mixed
    // with what the late bridge hears.
    const Listener listener;
    QAccessible::setActive(true);
    QApplication::processEvents();
    // The switch holds for the whole process and would otherwise stay on for the tests that run
    // after this one.
    QAccessible::setActive(false);
    std::vector<QString> activated;
    for (const auto& heard : listener.of(QAccessible::StateChanged))
        activated.push_back(heard.name);
    EXPECT_EQ(activated, std::vector<QString>{QStringLiteral("Front")});
    EXPECT_EQ(listener.of(QAccessible::Focus).size(), 1u);
}

// Where controls overlap, a screen reader's pointer finds the one drawn on
// top, whichever of the two the reading table lists first.
TEST_F(WindowAccessible, ThePointerFindsTheTopmostOfOverlappingControls) {
    // clang-format off
    constexpr std::array<ControlSpec, 2> layout{{
        {.depth = 1, .name = "over",  .kind = Kind::Label, .left = 600, .top = 600, .width = 600, .height = 300, .text = "O"},
        {.depth = 2, .name = "under", .kind = Kind::Label, .left = 300, .top = 300, .width = 1200, .height = 900, .text = "U"},
    }};
    constexpr std::array<AccessSpec, 2> overFirst{{
        {.control = "over", .role = Role::Text, .name = "Over"}, {.control = "under", .role = Role::Text, .name = "Under"},
    }};
    // The same two rows in the other order. The layout and its depths stay as they are, so a
    // different answer could only come from the order of reading.
    constexpr std::array<AccessSpec, 2> underFirst{{overFirst[1], overFirst[0]}};
    // clang-format on
    for (std::span<const AccessSpec> reading : {std::span(overFirst), std::span(underFirst)}) {
        // Built anew for each order, since the form is given its reading table when it is made.
        Form overlapping(test::readingWindow("T", reading), layout, {}, time,
                         [](std::string_view) { return nullptr; });
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&overlapping);
        const QPoint origin = overlapping.mapToGlobal(QPoint(0, 0));
        // The row's own name, before the text that a text's name goes on with.
        const auto nameAt = [&](int x, int y) {
            // childAt takes screen coordinates, so the window's origin is added. The name found
            // reads "Over: O", and the part before the colon is what is compared.
            QAccessibleInterface* found = window->childAt(origin.x() + x, origin.y() + y);
            return found ? found->text(QAccessible::Name).section(u':', 0, 0) : QString();
        };
        const std::string order =
            reading.front().name == std::string_view("Over") ? "over first" : "under first";
        // In pixels "over" covers 40 to 80 across and 40 to 60 down, within "under" at 20 to 100
        // and 20 to 80. So 50, 45 lies in both and must find the one of depth 1, while 25, 25 lies
        // in "under" alone.
        EXPECT_EQ(nameAt(50, 45), QStringLiteral("Over")) << order;
        EXPECT_EQ(nameAt(25, 25), QStringLiteral("Under")) << order;
        // A hidden control must not catch the pointer, so the same point now finds the one beneath
        // it.
        overlapping.get<Control>("over").setVisible(false);
        EXPECT_EQ(nameAt(50, 45), QStringLiteral("Under")) << order << ", the top one hidden";
    }
}

TEST(ReadingOrder, RefusesARowThatNamesNoControlOrAButtonThatCannotTakeClicks) {
    constexpr std::array<ControlSpec, 1> layout{{
        {.depth = 1, .name = "band", .kind = Kind::Shape, .width = 300, .height = 300},
    }};
    VirtualTime time;
    // The form lives only for the length of the call. The throw has to come from its constructor,
    // as nothing else is done with it.
    const auto build = [&](std::span<const AccessSpec> reading) {
        Form form({.title = "T",
                   .width = 600,
                   .height = 600,
                   .background = kWindowColour,
                   .border = Form::Border::FixedDialog,
                   .placement = Form::Placement::SystemDefault,
                   .reading = reading},
                  layout, {}, time, [](std::string_view) { return nullptr; });
    };
    constexpr std::array<AccessSpec, 1> missing{{{.control = "nothing", .role = Role::Text, .name = "N"}}};
    // The control exists this time but is a shape, so it is the button role that has to be refused
    // and not the name.
    constexpr std::array<AccessSpec, 1> shape{{{.control = "band", .role = Role::Button, .name = "B"}}};
    EXPECT_THROW(build(missing), std::invalid_argument);
    EXPECT_THROW(build(shape), std::invalid_argument);
}

} // namespace
} // namespace wdx
