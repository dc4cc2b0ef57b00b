/*
 * Checks the zoom arithmetic and key handling on plain values, with no window opened. Key events
 * become zoom requests, wheel deltas become whole steps, and a step becomes a window size. Further
 * checks cover the largest step a screen can hold, where the resized window goes, and the
 * transform that fills a full screen. Only the wheel counter carries state from one call to the
 * next; the rest are worked out from their arguments.
 */
#include "toolkit/window/Zoom.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace wdx {
namespace {

// The unscaled size, which step 0 must give back unchanged; the expected numbers in the tests
// below derive from it.
const QSize kTable(774, 508);

// Shift and the keypad flag must not spoil a Ctrl combination, since plus may need Shift or come
// from the keypad. Alt does spoil it, and F11 counts only without Ctrl.
TEST(Zoom, KeysAskForTheirSteps) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        ZoomRequest request;
    } cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, ZoomRequest::StepIn},
        {Qt::Key_Equal, Qt::ControlModifier, ZoomRequest::StepIn},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, ZoomRequest::StepIn},
        {Qt::Key_Minus, Qt::ControlModifier, ZoomRequest::StepOut},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, ZoomRequest::StepOut},
        {Qt::Key_0, Qt::ControlModifier, ZoomRequest::Reset},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, ZoomRequest::Reset},
        {Qt::Key_F11, Qt::NoModifier, ZoomRequest::ToggleFullScreen},
        {Qt::Key_Escape, Qt::NoModifier, ZoomRequest::LeaveFullScreen},
        {Qt::Key_Plus, Qt::NoModifier, ZoomRequest::None},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, ZoomRequest::None},
        {Qt::Key_0, Qt::NoModifier, ZoomRequest::None},
        {Qt::Key_F11, Qt::ControlModifier, ZoomRequest::None},
        {Qt::Key_A, Qt::ControlModifier, ZoomRequest::None},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(zoomRequestFor(event), c.request) << "key " << c.key << " with " << c.modifiers.toInt();
    }
}

// Whatever keys the desktop binds to zooming and full screen ask for the same.
TEST(Zoom, TheDesktopsOwnZoomAndFullScreenKeysAskForTheirSteps) {
    const struct {
        QKeySequence::StandardKey standard;
        ZoomRequest request;
    } cases[] = {
        {QKeySequence::ZoomIn, ZoomRequest::StepIn},
        {QKeySequence::ZoomOut, ZoomRequest::StepOut},
        {QKeySequence::FullScreen, ZoomRequest::ToggleFullScreen},
    };
    for (const auto& c : cases) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(c.standard);
        // An empty list would skip the inner loop and let the test pass without checking anything.
        EXPECT_FALSE(bindings.isEmpty()) << "the desktop binds no key to " << c.standard;
        for (const QKeySequence& binding : bindings) {
            // Only the first key combination of a binding is tried, so a multi-key sequence is
            // judged by its opening press.
            const QKeyEvent event(QEvent::KeyPress, binding[0].key(), binding[0].keyboardModifiers());
            EXPECT_EQ(zoomRequestFor(event), c.request) << binding.toString().toStdString();
        }
    }
}

// One notch is a delta of 120. Smaller deltas add up until they reach a notch, so the order of
// these calls matters: each result depends on what the earlier ones left over.
TEST(Zoom, TheWheelStepsOncePerNotchHoweverFineItTurns) {
    WheelSteps wheel;
    EXPECT_EQ(wheel.take(120), 1);
    EXPECT_EQ(wheel.take(-240), -2);
    EXPECT_EQ(wheel.take(60), 0);
    EXPECT_EQ(wheel.take(60), 1) << "two half notches make one step";
    EXPECT_EQ(wheel.take(60), 0);
    // If the leftover 60 were kept, 60 - 120 = -60 would give no step at all.
    EXPECT_EQ(wheel.take(-120), -1) << "turning back forgets the half notch the other way";
}

TEST(Zoom, EachStepScalesTheLayout) {
    EXPECT_EQ(zoomedSize(kTable, 0), kTable);
    // Step 2 is 150 %: 774 × 1.5 = 1161 and 508 × 1.5 = 762. The last step is 300 %.
    EXPECT_EQ(zoomedSize(kTable, 2), QSize(1161, 762));
    EXPECT_EQ(zoomedSize(kTable, kLastZoomStep), QSize(2322, 1524));
}

TEST(Zoom, TheLargestStepOfferedIsTheLargestThatFitsWithItsFrame) {
    const QSize frame(2, 24);
    EXPECT_EQ(largestStepFitting(kTable, frame, QRect(0, 0, 1280, 1024)), 2);
    // The frame is added to the scaled size: 1161 + 2 = 1163 wide and 762 + 24 = 786 high. One
    // pixel less in width drops to step 1.
    EXPECT_EQ(largestStepFitting(kTable, frame, QRect(0, 0, 1163, 786)), 2) << "exactly fits";
    EXPECT_EQ(largestStepFitting(kTable, frame, QRect(0, 0, 1162, 786)), 1);
    EXPECT_EQ(largestStepFitting(kTable, frame, QRect(0, 0, 3840, 2160)), kLastZoomStep);
    EXPECT_EQ(largestStepFitting(kTable, frame, QRect(0, 0, 640, 480)), 0) << "100 % even on a small screen";
}

TEST(Zoom, AGrownWindowKeepsItsCentreWhereItFitsAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    // The old centre is (640, 512). Half the new size is 580.5 by 381, which puts the corner at
    // 59.5, taken as 59, and 131.
    EXPECT_EQ(recentred(QRect(253, 258, 774, 508), QSize(1161, 762), screen), QRect(59, 131, 1161, 762));
    EXPECT_EQ(recentred(QRect(0, 0, 774, 508), QSize(1161, 762), screen).topLeft(), QPoint(0, 0))
        << "a window in the corner grows away from it";
    // Centring would push the right and bottom edges off the screen, so the window is moved back.
    // QRect's bottomRight is the last pixel inside, hence 1279 and 1023 rather than 1280 and 1024.
    EXPECT_EQ(recentred(QRect(500, 500, 774, 508), QSize(1161, 762), screen).bottomRight(),
              QPoint(1279, 1023));
    EXPECT_EQ(recentred(QRect(100, 100, 774, 508), QSize(1161, 762), QRect(0, 30, 1280, 994)).top(), 30)
        << "kept clear of a panel along the top";
}

TEST(Zoom, FullScreenFillsTheScreenAtTheTablesAspectCentredOnWholePixels) {
    const QTransform wide = fullScreenView(kTable, QSize(1920, 1080), 1.0);
    // The smaller of the two ratios wins, here the height's (about 2.13 against 2.48), so nothing
    // is cut off.
    EXPECT_DOUBLE_EQ(wide.m11(), 1080.0 / 508);
    EXPECT_EQ(wide.mapRect(QRectF(QPointF(0, 0), QSizeF(kTable))).toRect(), QRect(137, 0, 1646, 1080));
    const QTransform tall = fullScreenView(kTable, QSize(1280, 1024), 1.0);
    EXPECT_DOUBLE_EQ(tall.m11(), 1280.0 / 774);
    // The scaled height is about 840.1, leaving a margin of about 91.95 above, which is rounded to
    // 92.
    EXPECT_DOUBLE_EQ(tall.dy(), 92);
    // At two device pixels per unit the margin of about 92.62 is 185.24 device pixels; rounding to
    // 185 gives 92.5.
    EXPECT_DOUBLE_EQ(fullScreenView(kTable, QSize(1281, 1026), 2.0).dy(), 92.5) << "on a device pixel";
}

} // namespace
} // namespace wdx
