#include "SideWindowFixture.h"

#include "pictures/PictureStore.h"

namespace wdx::test {
namespace {

class SideWindowsLife : public SideWindowFixture {};

TEST_F(SideWindowsLife, NoWindowExistsBeforeItsCaptionIsClicked) {
    EXPECT_EQ(sides().info(), nullptr);
    EXPECT_EQ(sides().help(), nullptr);
    EXPECT_EQ(windowsTitled("WDX info..."), 0);
    EXPECT_EQ(windowsTitled("WDX help..."), 0);
}

TEST_F(SideWindowsLife, EachCaptionShowsOneWindowHoweverOftenItIsClicked) {
    InfoForm& info = openInfo();
    HelpForm& help = openHelp();
    for (int i = 0; i < 3; ++i) {
        click(main().Label23);
        click(main().Label24);
        advance(100);
    }
    EXPECT_EQ(sides().info(), &info);
    EXPECT_EQ(sides().help(), &help);
    EXPECT_TRUE(info.window().isVisible());
    EXPECT_TRUE(help.window().isVisible());
    EXPECT_EQ(windowsTitled("WDX info..."), 1);
    EXPECT_EQ(windowsTitled("WDX help..."), 1);
}

// "close." only hides: the same window comes back, in the state it has reached,
// and its timers tick on while it is hidden.
TEST_F(SideWindowsLife, CloseHidesTheWindowAndKeepsItsTimersTicking) {
    InfoForm& info = openInfo();
    HelpForm& help = openHelp();
    clickIn(info.window(), info.Label11);
    clickIn(help.window(), help.Label11);
    EXPECT_FALSE(info.window().isVisible());
    EXPECT_FALSE(help.window().isVisible());
    const int armed = time.armedTimers();

    advance(750);
    EXPECT_NE(info.Image1.left(), 1350) << "the shiver went on while hidden";
    EXPECT_EQ(time.armedTimers(), armed);
    EXPECT_TRUE(help.Timer1.enabled());

    const int left = info.Image1.left();
    click(main().Label23);
    click(main().Label24);
    EXPECT_EQ(sides().info(), &info);
    EXPECT_EQ(sides().help(), &help);
    EXPECT_TRUE(info.window().isVisible());
    EXPECT_TRUE(help.window().isVisible());
    EXPECT_EQ(info.Image1.left(), left);
}

// Minimised from its title bar, a window is brought back shown by its caption,
// keeping what it had reached.
TEST_F(SideWindowsLife, CaptionBringsAMinimisedWindowBack) {
    InfoForm& info = openInfo();
    HelpForm& help = openHelp();
    for (QWidget* window : {static_cast<QWidget*>(&info.window()), static_cast<QWidget*>(&help.window())}) {
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        ASSERT_TRUE(window->isMinimized());
    }
    click(main().Label23);
    click(main().Label24);
    EXPECT_EQ(sides().info(), &info);
    EXPECT_EQ(sides().help(), &help);
    for (const QWidget* window :
         {static_cast<QWidget*>(&info.window()), static_cast<QWidget*>(&help.window())}) {
        EXPECT_FALSE(window->isMinimized()) << window->windowTitle().toStdString();
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

// The close box destroys the window at once: its timers stop with it, and the
// next click on the caption builds a fresh one.
TEST_F(SideWindowsLife, CloseBoxDestroysTheWindowAndStopsItsTimers) {
    const int mainTimers = time.armedTimers();
    openInfo();
    openHelp();
    advance(1000);
    EXPECT_EQ(time.armedTimers(), mainTimers + 3);

    sides().info()->window().close();
    EXPECT_EQ(sides().info(), nullptr);
    EXPECT_EQ(time.armedTimers(), mainTimers + 1);
    sides().help()->window().close();
    EXPECT_EQ(sides().help(), nullptr);
    EXPECT_EQ(time.armedTimers(), mainTimers);
    advance(1000);

    InfoForm& info = openInfo();
    HelpForm& help = openHelp();
    EXPECT_EQ(info.Image1.left(), 1350);
    EXPECT_FALSE(info.Line1.visible());
    EXPECT_TRUE(help.buck.holds(storedPicture("buck1a")));
    EXPECT_TRUE(help.rat.holds(storedPicture("pr1a")));
    EXPECT_EQ(time.armedTimers(), mainTimers + 3);
    EXPECT_EQ(windowsTitled("WDX info..."), 1) << "the destroyed window is freed by the next opening";
    EXPECT_EQ(windowsTitled("WDX help..."), 1);
}

} // namespace
} // namespace wdx::test
