/*
 * Moves the main window between normal, maximised and full screen, by key presses and by setting
 * the state on the platform's window, and checks its size, place, zoom step and where the table is
 * drawn. Each test starts from a shown window at (300, 200). Both ways of changing state run the
 * event loop before they return, so the expectations after them read the settled window.
 */
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "toolkit/window/Zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace wdx::test {
namespace {

const QSize kTable(774, 508);
// Full screen is compared with this exact size, so the screen the tests run on must have it.
const QSize kScreen(2560, 1600);

// The window manager's side of a change of state: the platform's window is
// told, as a window manager, a desktop's key or a tiling rule would tell it,
// and the game hears of it the way it hears of theirs.
class WindowState : public GameFixture {
protected:
    WindowState() {
        // Shown first because windowHandle(), which fromOutside() uses, is null until the window
        // has a native one.
        window().show();
        QCoreApplication::processEvents();
        window().move(300, 200);
        QCoreApplication::processEvents();
    }

    Form& window() { return main().window(); }

    void fromOutside(Qt::WindowStates state) {
        window().windowHandle()->setWindowStates(state);
        QCoreApplication::processEvents();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        pressKey(window(), key, modifiers);
        QCoreApplication::processEvents();
    }

    QRectF shownTable() { return window().toWidget(QRectF(QPointF(), QSizeF(kTable))); }

    // The size comes from the caller and the scale from the current zoom step, so window, table
    // and step have to agree. The table is compared unrounded: at step 1 it is 967.5 wide in a
    // window of 968.
    void expectBackAtItsStep(QSize size, QPoint place) {
        EXPECT_FALSE(window().fullScreenTable());
        EXPECT_EQ(window().size(), size);
        EXPECT_EQ(window().pos(), place) << "back where it was";
        const qreal scale = kZoomSteps.at(static_cast<std::size_t>(window().zoomStep())) / 100.0;
        EXPECT_EQ(shownTable(), QRectF(0, 0, kTable.width() * scale, kTable.height() * scale));
    }
};

TEST_F(WindowState, FullScreenFromOutsideFillsTheScreenAndEscapeOrF11LeavesIt) {
    for (const int leave : {int(Qt::Key_Escape), int(Qt::Key_F11)}) {
        fromOutside(Qt::WindowFullScreen);
        ASSERT_TRUE(window().fullScreenTable()) << "the table follows the window manager";
        EXPECT_EQ(window().size(), kScreen);
        // The height is what binds: 1600 / 508 is about 3.15, less than 2560 / 774, about 3.31, so
        // ground is left beside the table.
        EXPECT_EQ(shownTable().height(), kScreen.height()) << "the table fills the screen's height";
        press(leave);
        expectBackAtItsStep(kTable, QPoint(300, 200));
    }
}

TEST_F(WindowState, FullScreenTakenAwayFromOutsideShowsTheWindowAndTheNextF11GoesBackIn) {
    window().setZoomStep(1);
    const QPoint place = window().pos();
    press(Qt::Key_F11);
    ASSERT_TRUE(window().fullScreenTable());
    fromOutside(Qt::WindowNoState);
    expectBackAtItsStep(QSize(968, 635), place);
    press(Qt::Key_F11);
    EXPECT_TRUE(window().fullScreenTable()) << "one F11 does the opposite of what is shown";
    EXPECT_EQ(window().size(), kScreen);
    press(Qt::Key_F11);
    expectBackAtItsStep(QSize(968, 635), place);
    EXPECT_EQ(window().zoomStep(), 1);
}

TEST_F(WindowState, MaximisedShowsTheLargestStepThatFitsAndRestoringGoesBack) {
    EXPECT_EQ(window().minimumSize(), kTable);
    // One increment is 2322 x 1524 less 774 x 508, that is 1548 x 1016; a second would outgrow the
    // screen.
    EXPECT_EQ(window().sizeIncrement(), zoomedSize(kTable, kLastZoomStep) - kTable)
        << "the one larger size the window manager may give is 300 %";
    fromOutside(Qt::WindowMaximized);
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_GE(window().width(), zoomedSize(kTable, kLastZoomStep).width());
    ASSERT_LE(window().width(), area.width());
    EXPECT_FALSE(window().fullScreenTable());
    const QRectF table = shownTable();
    EXPECT_EQ(table.size(), QSizeF(zoomedSize(kTable, kLastZoomStep))) << "300 % is the largest that fits";
    EXPECT_NEAR(table.center().x(), window().width() / 2.0, 0.5);
    EXPECT_NEAR(table.center().y(), window().height() / 2.0, 0.5);
    // The table is drawn at 300 % while zoomStep() is still 0, which is how restoring finds its
    // way back to 100 %.
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window().zoomStep(), 0) << "the steps wait while the window is maximised";
    EXPECT_EQ(shownTable(), table);

    fromOutside(Qt::WindowNoState);
    expectBackAtItsStep(kTable, QPoint(300, 200));
}

TEST_F(WindowState, FullScreenFromAMaximisedWindowGoesBackToMaximised) {
    fromOutside(Qt::WindowMaximized);
    press(Qt::Key_F11);
    ASSERT_TRUE(window().fullScreenTable());
    press(Qt::Key_Escape);
    EXPECT_TRUE(window().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(shownTable().size(), QSizeF(zoomedSize(kTable, kLastZoomStep)));
    // The place and size from before maximising must outlast the full screen in between, which
    // returns to maximised first.
    fromOutside(Qt::WindowNoState);
    expectBackAtItsStep(kTable, QPoint(300, 200));
}

TEST_F(WindowState, TheLargestStepIsTheOnlySizeAndAWindowAtItIsFixed) {
    window().setZoomStep(kLastZoomStep);
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_EQ(window().size(), zoomedSize(kTable, kLastZoomStep));
}

} // namespace
} // namespace wdx::test
