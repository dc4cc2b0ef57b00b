#include "support/SideWindowFixture.h"

#include "pictures/PictureStore.h"
#include "support/CloseRequest.h"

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
    AboutWindow& info = openInfo();
    HelpWindow& help = openHelp();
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
    AboutWindow& info = openInfo();
    HelpWindow& help = openHelp();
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
    AboutWindow& info = openInfo();
    HelpWindow& help = openHelp();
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

    AboutWindow& info = openInfo();
    HelpWindow& help = openHelp();
    EXPECT_EQ(info.Image1.left(), 1350);
    EXPECT_FALSE(info.Line1.visible());
    EXPECT_TRUE(help.buck.holds(storedPicture("buck1a")));
    EXPECT_TRUE(help.rat.holds(storedPicture("pr1a")));
    EXPECT_EQ(time.armedTimers(), mainTimers + 3);
    EXPECT_EQ(windowsTitled("WDX info..."), 1) << "the destroyed window is freed by the next opening";
    EXPECT_EQ(windowsTitled("WDX help..."), 1);
}

// A close request may come to a window that an earlier one already closed, as
// the window manager sends two when its close box is clicked twice quickly:
// every request after the first finds the window set aside and does nothing,
// and the window built afresh by the caption takes its own requests.
TEST_F(SideWindowsLife, RepeatedCloseRequestsAreHarmless) {
    const int mainTimers = time.armedTimers();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Form& info = openInfo().window();
        Form& help = openHelp().window();
        advance(300);
        if (round == 1) {
            clickIn(info, sides().info()->Label11);
            clickIn(help, sides().help()->Label11);
        }
        for (Form* window : {&info, &help, &info, &help, &help, &info}) {
            requestClose(*window);
            advance(50);
        }
        EXPECT_EQ(sides().info(), nullptr);
        EXPECT_EQ(sides().help(), nullptr);
        EXPECT_EQ(time.armedTimers(), mainTimers);
    }
    AboutWindow& info = openInfo();
    openHelp();
    advance(750);
    EXPECT_NE(info.Image1.left(), 1350) << "the window built after the requests shivers";
    EXPECT_EQ(windowsTitled("WDX info..."), 1);
    EXPECT_EQ(windowsTitled("WDX help..."), 1);

    requestClose(main().window());
    requestClose(main().window());
    EXPECT_EQ(endRequests, 2) << "each request to the table asks for the end, which comes once";
}

} // namespace
} // namespace wdx::test
