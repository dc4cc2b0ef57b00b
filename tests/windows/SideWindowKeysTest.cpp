#include "support/Keys.h"
#include "windows/HelpLayout.h"
#include "windows/InfoLayout.h"
#include "windows/SideWindowFixture.h"

#include <span>

namespace wdx::test {
namespace {

using SideWindowKeys = SideWindowFixture;

TEST_F(SideWindowKeys, EscapeDoesWhatCloseDoesAndTheWindowPlaysOn) {
    InfoForm& info = openInfo();
    pressKey(info.window(), Qt::Key_Escape);
    EXPECT_FALSE(info.window().isVisible());
    EXPECT_TRUE(info.timer1.enabled()) << "close. only hides the window";
    EXPECT_EQ(sides().info(), &info);

    HelpForm& help = openHelp();
    pressKey(help.window(), Qt::Key_Escape);
    EXPECT_FALSE(help.window().isVisible());
    EXPECT_TRUE(help.Timer1.enabled());
}

TEST_F(SideWindowKeys, TheHotSpotStaysASecretToTheKeyboard) {
    InfoForm& info = openInfo();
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
    HelpForm& help = openHelp();
    expectClickablesAreButtons(help.window(), helpLayout());
    pressKey(help.window(), Qt::Key_Backtab);
    EXPECT_EQ(focusedName(help.window()), QStringLiteral("close."));
}

} // namespace
} // namespace wdx::test
