/*
 * Drives the side windows and the main window by key presses and checks what closes, what opens
 * and what the keyboard can reach. Closing a side window hides it while its object and timers live
 * on, which is why the tests can go on using the references they got on opening. Quitting is
 * observed through the fixture's count of end requests.
 */
#include "support/Keys.h"
#include "support/SideWindowFixture.h"
#include "windows/HelpLayout.h"
#include "windows/InfoLayout.h"

#include <QAccessible>

#include <span>

namespace wdx::test {
namespace {

using SideWindowKeys = SideWindowFixture;

TEST_F(SideWindowKeys, EscapeDoesWhatCloseDoesAndTheWindowPlaysOn) {
    AboutWindow& info = openInfo();
    pressKey(info.window(), Qt::Key_Escape);
    EXPECT_FALSE(info.window().isVisible());
    EXPECT_TRUE(info.timer1.enabled()) << "close. only hides the window";
    // The same object is still held after closing, so the reference stays valid.
    EXPECT_EQ(sides().info(), &info);

    HelpWindow& help = openHelp();
    pressKey(help.window(), Qt::Key_Escape);
    EXPECT_FALSE(help.window().isVisible());
    EXPECT_TRUE(help.Timer1.enabled());
}

TEST_F(SideWindowKeys, CtrlWClosesEachSideWindowAsCloseDoesAndTheScreenReaderListsBothKeys) {
    AboutWindow& info = openInfo();
    HelpWindow& help = openHelp();
    // Both windows are open at once, so each pass also needs its key press to go to the window
    // under test.
    for (Form* window : {static_cast<Form*>(&info.window()), static_cast<Form*>(&help.window())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // Focus has to be on the close caption first, because the next line asks the window for
        // its focused child.
        ASSERT_TRUE(tabTo(*window, QStringLiteral("close.")));
        QAccessibleInterface* close = QAccessible::queryAccessibleInterface(window)->focusChild();
        ASSERT_NE(close, nullptr);
        // The lists are compared in order, so Esc must be announced before Ctrl+W.
        EXPECT_EQ(close->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  (QStringList{QStringLiteral("Esc"), QStringLiteral("Ctrl+W")}));
        pressKey(*window, Qt::Key_W);
        pressKey(*window, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(window->isVisible()) << "W alone or with Alt too is not the desktop's close";
        pressKey(*window, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(info.timer1.enabled()) << "Ctrl+W, like close., only hides the window";
    // Ctrl+W in a side window must not count as a request to end the game.
    EXPECT_EQ(endRequests, 0);
}

// The desktop's keys in the main window: F1 for the help, Ctrl+Q to quit.
TEST_F(SideWindowKeys, F1OpensTheHelpAsItsCaptionDoesAndCtrlQEndsTheGameAsExitDoes) {
    Form& table = main().window();
    pressKey(table, Qt::Key_F1, Qt::ControlModifier);
    // The help object does not exist until it is first opened, so a null pointer proves that
    // nothing opened it.
    EXPECT_EQ(sides().help(), nullptr) << "Ctrl+F1 is not F1";
    pressKey(table, Qt::Key_F1);
    // This has to stop the test on failure, since the next line dereferences the pointer.
    ASSERT_NE(sides().help(), nullptr);
    EXPECT_TRUE(sides().help()->window().isVisible());

    // Q alone, or with Meta besides Ctrl, must leave the count at 0; the plain Ctrl+Q below raises
    // it to exactly 1.
    pressKey(table, Qt::Key_Q);
    pressKey(table, Qt::Key_Q, Qt::ControlModifier | Qt::MetaModifier);
    EXPECT_EQ(endRequests, 0);
    pressKey(table, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(endRequests, 1);
}

TEST_F(SideWindowKeys, TheHotSpotStaysASecretToTheKeyboard) {
    AboutWindow& info = openInfo();
    expectClickablesAreButtons(info.window(), infoLayout());
    // Tabbing several times and landing on the same name each time shows that focus has no other
    // stop, so the hot spot cannot be reached this way.
    for (int i = 0; i < 4; ++i) {
        pressKey(info.window(), Qt::Key_Tab);
        EXPECT_EQ(focusedName(info.window()), QStringLiteral("close."));
    }
    pressKey(info.window(), Qt::Key_Space);
    // Label15 belongs to the main window, so this checks that a key press here has no effect over
    // there.
    EXPECT_FALSE(main().Label15.visible());
    EXPECT_EQ(info.window().access()->order().find(info.Label3), nullptr) << "not even read out";
}

TEST_F(SideWindowKeys, TheHelpWindowsOnlyButtonIsClose) {
    HelpWindow& help = openHelp();
    expectClickablesAreButtons(help.window(), helpLayout());
    // Going backwards from the start would land on the last stop, so reaching close. this way
    // leaves no room for another stop after it.
    pressKey(help.window(), Qt::Key_Backtab);
    EXPECT_EQ(focusedName(help.window()), QStringLiteral("close."));
}

} // namespace
} // namespace wdx::test
