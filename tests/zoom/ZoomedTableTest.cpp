/*
 * Drives a form of the game at its zoom steps and in full screen and checks that drawing, clicks,
 * keys, side windows, repaints and accessibility agree on one scale. Positions are given in the
 * layout's own units, 774 by 508 at 100 %, and pass through the form's toWidget before a pixel is
 * read or a click is sent. Input goes in as synthetic Qt events, delivered synchronously, so a
 * test can check the result on the next line. Within a test the zoom carries over from one check
 * to the next, so the order of the steps matters.
 */
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "support/LayoutProbes.h"
#include "support/PaintedScreen.h"
#include "table/MainLayout.h"
#include "toolkit/access/ReaderNews.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace wdx::test {
namespace {

// The expected full-screen sizes and margins rest on this size, so the first test asserts that the
// primary screen really offers it.
const QSize kScreen(2560, 1600);

class ZoomedTable : public GameFixture {
protected:
    Form& window() { return main().window(); }

    // Sends a press without a release or any text, so a handler has only the key code and the
    // modifiers to go by. Ctrl is the default because the zoom keys need it; F11, Escape and the
    // like pass NoModifier.
    void key(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&form, &event);
    }

    void wheel(int delta, Qt::KeyboardModifiers modifiers) {
        // The delta goes in as the angle delta, with the pixel delta left null. Qt counts angles
        // in eighths of a degree, so 120 is one notch of an ordinary wheel, and a positive value
        // turns it away from the user.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &event);
    }

    // A press and a release at a point of the layout, where the zoom shows it.
    void clickAtLogical(QPointF logical) {
        // Only the top left corner is used, so the size of the rectangle does not matter. At 150 %
        // the logical point (10, 10) is sent as (15, 15).
        const QPointF at = window().toWidget(QRectF(logical, QSizeF())).topLeft();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: the left button is held during
            // the press and no longer during the release.
            QMouseEvent event(type, at, window().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&window(), &event);
        }
    }

    // The colour that a logical pixel of the layout shows through the zoom, read
    // at the middle of the device pixels that it covers.
    static QColor colourAt(const QImage& image, const Form& form, QPoint logical) {
        // At 150 % logical pixel 10 spans 15 to 16.5, so its middle is 15.75 and device pixel 15
        // is read. Reading the middle keeps clear of edges, where neighbouring colours may blend.
        const QPointF middle = form.toWidget(QRectF(logical, QSizeF(1, 1))).center();
        return image.pixelColor(static_cast<int>(std::floor(middle.x())),
                                static_cast<int>(std::floor(middle.y())));
    }

    void goFullScreen() {
        window().show();
        // The window is shown first, and the events are then processed so that a resize still
        // waiting in the queue arrives before the size is checked.
        window().setFullScreenTable(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(window().size(), kScreen);
    }

    // A picture's ground, drawn smooth at a ratio that does not come to whole
    // pixels, may cover the panel beneath it a shade short of fully; one step
    // of a channel is all the zoom may change.
    void expectProbes(const std::string& zoom) {
        const QImage image = screen();
        for (const LayoutProbe& probe : kLayoutProbes) {
            const QColor seen = colourAt(image, window(), probe.at);
            // The worst single channel decides, not the sum: a pixel off by one in red, green and
            // blue passes, while one off by two in blue alone fails.
            const int off = std::max({std::abs(seen.red() - probe.colour.red()),
                                      std::abs(seen.green() - probe.colour.green()),
                                      std::abs(seen.blue() - probe.colour.blue())});
            EXPECT_LE(off, 1) << probe.what << " at " << zoom << ": " << seen.name().toStdString() << " for "
                              << probe.colour.name().toStdString();
        }
    }
};

TEST_F(ZoomedTable, EveryStepShowsTheLayoutsColoursAtTheirScaledPlaces) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreen);
    for (int step = 0; step <= kLastZoomStep; ++step) {
        window().setZoomStep(step);
        ASSERT_EQ(window().size(), zoomedSize(QSize(774, 508), step));
        expectProbes(std::to_string(kZoomSteps.at(static_cast<std::size_t>(step))) + " %");
    }
}

TEST_F(ZoomedTable, FullScreenShowsTheTableAsLargeAsItFitsCentredOnBlack) {
    window().setZoomStep(2);
    goFullScreen();
    expectProbes("full screen");
    // The height sets the scale: 1600 / 508 is about 3.15, which makes the table about 2438 wide
    // and leaves a black strip of about 61 pixels on either side.
    const QRectF table = window().toWidget(QRectF(0, 0, 774, 508));
    EXPECT_EQ(table.height(), kScreen.height()) << "the screen is wider than the table";
    EXPECT_NEAR(table.center().x(), kScreen.width() / 2.0, 0.5);
    const QImage image = screen();
    // The left edge falls near 61.1, so column 60 is the last one wholly outside the table. Row
    // 800 is half way down the screen.
    EXPECT_EQ(image.pixelColor(static_cast<int>(table.left()) - 1, 800), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(static_cast<int>(table.right()) + 1, 800), QColor(Qt::black));

    // Step 2 was set before full screen, and leaving must restore it: 774 by 508 at 150 % is 1161
    // by 762.
    window().setFullScreenTable(false);
    EXPECT_EQ(window().zoomStep(), 2);
    EXPECT_EQ(window().size(), QSize(1161, 762)) << "back at the zoom it had";
}

TEST_F(ZoomedTable, AClickAtEveryControlsScaledCentreReachesThatControl) {
    std::string hit;
    std::vector<std::pair<QPointF, std::string>> centres;
    for (const ControlSpec& spec : mainLayout()) {
        // Pictures and labels get no recording handler, so their centres are not clicked on their
        // own account.
        if (spec.kind != Kind::Picture && spec.kind != Kind::Label)
            continue;
        Control& control = window().get<Control>(spec.name);
        control.setEnabled(true);
        // The handler outlives this pass of the loop. Capturing the reference is sound because it
        // refers to the control itself, which belongs to the window, and hit is declared outside
        // the loop.
        control.onClick = [&hit, &control] { hit = control.name(); };
        // Controls may overlap, so the name expected at a centre is that of the topmost control
        // there, which need not be the one whose centre it is. A centre where no control is found
        // is left out.
        if (const Control* topmost = window().controlAt(control.box().center()))
            centres.emplace_back(control.box().center(), topmost->name());
    }
    // Guards against a hollow pass: with few or no centres collected, the click loops below would
    // check next to nothing.
    ASSERT_GT(centres.size(), 40U);
    auto expectClicks = [&](const char* zoom) {
        for (const auto& [centre, name] : centres) {
            // Without this, a click that reached nothing would still pass if the control before it
            // had the same name.
            hit.clear();
            clickAtLogical(centre);
            EXPECT_EQ(hit, name) << "at " << zoom;
        }
    };
    expectClicks("100 %");
    window().setZoomStep(1);
    expectClicks("125 %");
    window().setZoomStep(kLastZoomStep);
    expectClicks("300 %");
    goFullScreen();
    expectClicks("full screen");
}

TEST_F(ZoomedTable, AtTwoHundredPerCentThePicturesAreTheirDrawingsAtRatioTwo) {
    // Taken while the zoom is still 100 %, so the doubling here comes from the device ratio alone;
    // the later image gets it from the zoom alone.
    const QImage atRatioTwo = screen(2.0);
    window().setZoomStep(4);
    const QImage zoomed = screen();
    // QImage comparison also compares pixel formats, so the stored picture is brought to the
    // format of the screen image first.
    const QImage lit = storedPicture("command1").image(2.0).convertToFormat(zoomed.format());
    EXPECT_EQ(zoomed.copy(12, 8, 316, 118), lit);
    EXPECT_EQ(zoomed.copy(zoomed.rect()), atRatioTwo.copy(atRatioTwo.rect()))
        << "the whole table, drawn through the zoom, is the table at ratio 2";
}

TEST_F(ZoomedTable, TheKeysAndTheWheelStepTheZoomAndFullScreen) {
    key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl with the equals key counts as a step up too, so the two presses together reach 150 %.
    key(window(), Qt::Key_Equal);
    EXPECT_EQ(window().size(), QSize(1161, 762));
    key(window(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window().zoomStep(), 1);
    // Starts from step 1, so nine presses overrun the last step as long as kLastZoomStep is below
    // 10.
    for (int i = 0; i < 9; ++i)
        key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window().zoomStep(), kLastZoomStep) << "300 % is the last step";
    key(window(), Qt::Key_0);
    EXPECT_EQ(window().size(), QSize(774, 508));
    key(window(), Qt::Key_Minus);
    EXPECT_EQ(window().zoomStep(), 0) << "100 % is the first step";

    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(window().zoomStep(), 1);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(window().zoomStep(), 1) << "the wheel alone does not zoom";
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(window().zoomStep(), 0);

    window().show();
    key(window(), Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(window().fullScreenTable());
    key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window().zoomStep(), 0) << "the steps wait while the table is full screen";
    key(window(), Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(window().fullScreenTable());
    EXPECT_EQ(window().size(), QSize(774, 508));
    key(window(), Qt::Key_F11, Qt::NoModifier);
    key(window(), Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window().fullScreenTable()) << "F11 also leaves full screen";
}

TEST_F(ZoomedTable, TheSideWindowsFollowTheMainWindowsZoom) {
    window().setZoomStep(2);
    click(main().Label23);
    Form& info = game.sideWindows().info()->window();
    // 318 by 277 at 150 % is 477 by 415.5, and the half pixel is rounded up to 416.
    EXPECT_EQ(info.size(), QSize(477, 416)) << "built at the zoom of the main window";
    key(window(), Qt::Key_0);
    EXPECT_EQ(info.size(), QSize(318, 277));
    click(main().Label24);
    // One key press on the main window must resize both side windows, the help just opened and the
    // info window opened earlier.
    key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(game.sideWindows().help()->window().size(), QSize(654, 513));
    EXPECT_EQ(info.zoomStep(), 1);
    key(info, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(info.zoomStep(), 1) << "only the main window takes the keys";
}

// At a zoom that puts the runners' edges between device pixels, each repaint
// still covers every pixel a runner touched, in its old place and its new.
TEST_F(ZoomedTable, EveryPaintOfARaceAtFractionalZoomsLeavesWhatAWholePaintShows) {
    for (int step : {1, 3}) {
        window().setZoomStep(step);
        expectEveryPaintOfARaceWhole(*this);
        // A fatal assertion inside a helper ends only that helper, so the failure is looked up
        // here to stop the test and name the zoom.
        ASSERT_FALSE(HasFatalFailure()) << "at " << kZoomSteps.at(static_cast<std::size_t>(step)) << " %";
        click(main().command3);
    }
}

// A screen reader and the keyboard see the table the player sees: each
// button's extents are its zoomed box, and the keys of play keep working
// beside the zoom's.
TEST_F(ZoomedTable, TheScreenReaderAndTheKeyboardFollowTheZoom) {
    window().show();
    key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(window().size(), QSize(1161, 762));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(frame, nullptr);
    QAccessibleInterface* placeBets = nullptr;
    for (int i = 0; i < frame->childCount(); ++i)
        if (frame->child(i)->text(QAccessible::Name) == QStringLiteral("1. Place Bets"))
            placeBets = frame->child(i);
    ASSERT_NE(placeBets, nullptr);
    const QRectF zoomed = window().toWidget(main().command1.box());
    // The box is 158 by 59 in the layout, which gives 237 by 88.5 at 150 %, expected as 89.
    // Accessible rectangles are in screen coordinates, hence mapToGlobal.
    EXPECT_EQ(placeBets->rect(), QRect(window().mapToGlobal(zoomed.topLeft().toPoint()), QSize(237, 89)));

    pressKey(window(), Qt::Key_1);
    EXPECT_EQ(main().racenum.text(), "1") << "1 presses \"1. Place Bets\" at any zoom";
    EXPECT_TRUE(tabTo(window(), QStringLiteral("2. Begin Race")));
    EXPECT_EQ(window().zoomStep(), 2) << "the keys of play leave the zoom alone";
}

// A screen reader places the purse's digits where the zoom draws them: each
// box half as large again at 150 %, as far from the window's corner.
TEST_F(ZoomedTable, TheTextsCharacterBoxesFollowTheZoom) {
    window().show();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window());
    QAccessibleTextInterface* purse = nullptr;
    for (int i = 0; i < frame->childCount(); ++i)
        if (frame->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Player 1 purse")))
            purse = frame->child(i)->textInterface();
    ASSERT_NE(purse, nullptr);
    // Beside its caption "Player I", the purse reads what it draws.
    ASSERT_EQ(purse->text(0, purse->characterCount()), QStringLiteral("$200"));
    // The offset of the digit 2 in "$200", after the dollar sign at 0.
    constexpr int kTwo = 1;
    const QPoint corner = window().mapToGlobal(QPoint(0, 0));
    const QRect atFull = purse->characterRect(kTwo).translated(-corner);
    ASSERT_FALSE(atFull.isEmpty());
    window().setZoomStep(2);
    // The corner is asked for again, since a resize may move the window; measured from the corner,
    // both boxes can be compared by scale alone.
    const QRect zoomed = purse->characterRect(kTwo).translated(-window().mapToGlobal(QPoint(0, 0)));
    // The tolerance of two pixels allows for glyph sizes and edges being rounded to whole pixels
    // at each zoom.
    for (const auto& [seen, wanted] : {std::pair{zoomed.left(), atFull.left() * 1.5},
                                       {zoomed.top(), atFull.top() * 1.5},
                                       {zoomed.width(), atFull.width() * 1.5},
                                       {zoomed.height(), atFull.height() * 1.5}})
        EXPECT_NEAR(seen, wanted, 2.0);
    // The way back: the centre of the box at offset 2, the first zero, must lead to offset 2
    // again.
    EXPECT_EQ(purse->offsetAtPoint(purse->characterRect(kTwo + 1).center()), kTwo + 1);
}

// Kept at namespace scope so that the listener, a lambda without captures, can write to it.
std::vector<QString> g_news;

// Each step of the zoom and full screen, by key or by wheel, is told to a
// listener as the table then shows it, and a key that changes nothing says
// nothing.
TEST_F(ZoomedTable, EveryStepOfTheZoomAndFullScreenIsTold) {
    setAccessListener([](QAccessibleEvent& event) {
        QAccessibleInterface* iface = event.accessibleInterface();
        // Only newly created objects with the notification role count as news. Other accessibility
        // events, such as focus or value changes, are passed over, and so are events without an
        // interface.
        if (iface && event.type() == QAccessible::ObjectCreated && iface->role() == QAccessible::Notification)
            g_news.push_back(iface->text(QAccessible::Name));
    });
    window().show();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<QString> heard;
    };
    // Each row starts where the one before it ended: 100, 125, 150, full screen, 150 and 100 %.
    // Moving or dropping a row changes what the later ones should announce.
    const std::vector<Step> steps{
        {"Ctrl+Plus",
         [this] { key(window(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier); },
         {"Zoom 125 %"}},
        {"the wheel", [this] { wheel(120, Qt::ControlModifier); }, {"Zoom 150 %"}},
        {"F11", [this] { key(window(), Qt::Key_F11, Qt::NoModifier); }, {"Full screen"}},
        {"Escape", [this] { key(window(), Qt::Key_Escape, Qt::NoModifier); }, {"Zoom 150 %"}},
        {"Ctrl+0", [this] { key(window(), Qt::Key_0); }, {"Zoom 100 %"}},
        {"Ctrl+Minus at 100 %", [this] { key(window(), Qt::Key_Minus); }, {}},
    };
    for (const Step& step : steps) {
        g_news.clear();
        step.act();
        // The whole list is compared, so a message told twice fails as surely as a missing one,
        // and the empty list of the last row demands silence.
        EXPECT_EQ(g_news, step.heard) << step.what;
    }
    // Takes the listener away again, so that events after this test no longer land in g_news.
    setAccessListener(nullptr);
}

} // namespace
} // namespace wdx::test
