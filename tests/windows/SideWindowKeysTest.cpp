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
    EXPECT_EQ(sides().info(), &info);

    HelpWindow& help = openHelp();
    pressKey(help.window(), Qt::Key_Escape);
    EXPECT_FALSE(help.window().isVisible());
    EXPECT_TRUE(help.Timer1.enabled());
}

// The desktop's own keys, which differ from desktop to desktop, as Qt reports
// them for the one the test runs on.
QStringList desktopKeys(QKeySequence::StandardKey deed) {
    QStringList keys;
    for (const QKeySequence& key : QKeySequence::keyBindings(deed))
        keys.append(key.toString(QKeySequence::NativeText));
    return keys;
}

void pressSequence(Form& window, const QKeySequence& sequence) {
    const QKeyCombination key = sequence[0];
    pressKey(window, key.key(), key.keyboardModifiers());
}

TEST_F(SideWindowKeys,
       CtrlWAndTheDesktopsCloseKeysCloseEachSideWindowAsCloseDoesAndTheScreenReaderListsThem) {
    ASSERT_TRUE(desktopKeys(QKeySequence::Close).contains(QStringLiteral("Ctrl+W")));
    for (const QKeySequence& closeKey : QKeySequence::keyBindings(QKeySequence::Close)) {
        SCOPED_TRACE(closeKey.toString().toStdString());
        AboutWindow& info = openInfo();
        HelpWindow& help = openHelp();
        for (Form* window : {static_cast<Form*>(&info.window()), static_cast<Form*>(&help.window())}) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            ASSERT_TRUE(tabTo(*window, QStringLiteral("close.")));
            QAccessibleInterface* close = QAccessible::queryAccessibleInterface(window)->focusChild();
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(
                close->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                QStringList{QStringLiteral("Esc")} + desktopKeys(QKeySequence::Close));
            pressKey(*window, Qt::Key_W);
            pressKey(*window, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
            EXPECT_TRUE(window->isVisible()) << "W alone or with Alt too is not the desktop's close";
            pressSequence(*window, closeKey);
            EXPECT_FALSE(window->isVisible());
        }
        EXPECT_TRUE(info.timer1.enabled()) << "the close key, like close., only hides the window";
    }
    EXPECT_EQ(endRequests, 0);
}

// The desktop's keys in the main window: F1 for the help, Ctrl+Q to quit, and
// whatever else the desktop binds to the help's contents and to quitting.
TEST_F(SideWindowKeys, F1OpensTheHelpAsItsCaptionDoesAndCtrlQEndsTheGameAsExitDoes) {
    Form& table = main().window();
    pressKey(table, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(sides().help(), nullptr) << "Ctrl+F1 is not F1";
    pressKey(table, Qt::Key_F1);
    ASSERT_NE(sides().help(), nullptr);
    EXPECT_TRUE(sides().help()->window().isVisible());
    for (const QKeySequence& helpKey : QKeySequence::keyBindings(QKeySequence::HelpContents)) {
        sides().help()->window().hide();
        pressSequence(table, helpKey);
        EXPECT_TRUE(sides().help()->window().isVisible()) << helpKey.toString().toStdString();
    }

    pressKey(table, Qt::Key_Q);
    pressKey(table, Qt::Key_Q, Qt::ControlModifier | Qt::MetaModifier);
    EXPECT_EQ(endRequests, 0);
    pressKey(table, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(endRequests, 1);
    for (const QKeySequence& quitKey : QKeySequence::keyBindings(QKeySequence::Quit))
        pressSequence(table, quitKey);
    EXPECT_EQ(endRequests, 1 + QKeySequence::keyBindings(QKeySequence::Quit).size());
}

// Ctrl+W is the side windows' key; the table has no close of its own but EXIT.
TEST_F(SideWindowKeys, TheDesktopsCloseKeysLeaveTheTableAlone) {
    for (const QKeySequence& closeKey : QKeySequence::keyBindings(QKeySequence::Close))
        pressSequence(main().window(), closeKey);
    EXPECT_EQ(endRequests, 0);
}

TEST_F(SideWindowKeys, TheHotSpotStaysASecretToTheKeyboard) {
    AboutWindow& info = openInfo();
    expectClickablesAreButtons(info.window(), infoLayout());
    for (int i = 0; i < 4; ++i) {
        pressKey(info.window(), Qt::Key_Tab);
        EXPECT_EQ(focusedName(info.window()), QStringLiteral("close."));
    }
    pressKey(info.window(), Qt::Key_Space);
    EXPECT_FALSE(main().Label15.visible());
    EXPECT_EQ(info.window().access()->order().find(info.Label3), nullptr) << "not even read out";
}

TEST_F(SideWindowKeys, TheHelpWindowsOnlyButtonIsClose) {
    HelpWindow& help = openHelp();
    expectClickablesAreButtons(help.window(), helpLayout());
    pressKey(help.window(), Qt::Key_Backtab);
    EXPECT_EQ(focusedName(help.window()), QStringLiteral("close."));
}

} // namespace
} // namespace wdx::test
