/*
 * Turns keys and wheel turns into zoom requests, and zoom steps into window sizes, places and
 * drawing transforms. A step is an index into kZoomSteps, and zoomedSize turns it into pixels for
 * largestStepFitting. Both views end in centredView and differ only in how they choose the scale.
 * Only WheelSteps keeps state between calls.
 */
#include "toolkit/window/Zoom.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// One notch of a common wheel.
constexpr int kWheelNotch = 120;

ZoomRequest ctrlRequestFor(int key) {
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomRequest::StepIn;
    case Qt::Key_Minus:
        return ZoomRequest::StepOut;
    case Qt::Key_0:
        return ZoomRequest::Reset;
    default:
        return ZoomRequest::None;
    }
}

} // namespace

// The desktop's own bindings come first. Of the game's, Shift is allowed with
// Ctrl, since Plus needs it on most layouts; Alt and Meta belong to the desktop.
ZoomRequest zoomRequestFor(const QKeyEvent& event) {
    if (event.matches(QKeySequence::ZoomIn))
        return ZoomRequest::StepIn;
    if (event.matches(QKeySequence::ZoomOut))
        return ZoomRequest::StepOut;
    if (event.matches(QKeySequence::FullScreen))
        return ZoomRequest::ToggleFullScreen;
    // The keypad flag is dropped so that the keypad's Plus and Minus match a plain Ctrl.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::ControlModifier)
        return ctrlRequestFor(event.key());
    if (modifiers != Qt::NoModifier)
        return ZoomRequest::None;
    if (event.key() == Qt::Key_F11)
        return ZoomRequest::ToggleFullScreen;
    if (event.key() == Qt::Key_Escape)
        return ZoomRequest::LeaveFullScreen;
    return ZoomRequest::None;
}

int WheelSteps::take(int angleDelta) {
    // Turning back drops the unfinished part; otherwise, after a rest of 30, a full notch back
    // would give -90 and no step.
    if ((angleDelta > 0 && m_rest < 0) || (angleDelta < 0 && m_rest > 0))
        m_rest = 0;
    m_rest += angleDelta;
    // Division rounds towards zero, so the rest keeps its sign: turns of 50, 50 and 50 give 0, 0
    // and 1, leaving 30.
    const int steps = m_rest / kWheelNotch;
    m_rest -= steps * kWheelNotch;
    return steps;
}

QSize zoomedSize(QSize layout, int step) {
    const double scale = kZoomSteps.at(static_cast<std::size_t>(step)) / 100.0;
    return {static_cast<int>(std::lround(layout.width() * scale)),
            static_cast<int>(std::lround(layout.height() * scale))};
}

int largestStepFitting(QSize layout, QSize frameExtra, const QRect& available) {
    // An 800x600 layout with 10x40 of frame in 1920x1040 fails at 175 % (1410x1090) and fits at
    // 150 % (1210x940), giving step 2. Step 0 is returned untested.
    for (int step = kLastZoomStep; step > 0; --step) {
        const QSize frame = zoomedSize(layout, step) + frameExtra;
        if (frame.width() <= available.width() && frame.height() <= available.height())
            return step;
    }
    return 0;
}

QRect recentred(const QRect& frame, QSize size, const QRect& available) {
    QRect moved(QPoint(), size);
    moved.moveCenter(frame.center());
    // QRect's right() is left plus width minus 1, hence the + 1. The outer max wins when the size
    // exceeds the area, keeping the left edge visible.
    moved.moveLeft(std::max(available.left(), std::min(moved.left(), available.right() - size.width() + 1)));
    moved.moveTop(std::max(available.top(), std::min(moved.top(), available.bottom() - size.height() + 1)));
    return moved;
}

namespace {

QTransform centredView(QSize layout, QSize area, qreal scale, qreal devicePixelRatio) {
    auto onDevicePixel = [devicePixelRatio](qreal v) {
        // At ratio 1.5 a margin of 33 is 49.5 device pixels, rounded to 50.
        return std::round(v * devicePixelRatio) / devicePixelRatio;
    };
    const qreal left = onDevicePixel(std::max(0.0, (area.width() - layout.width() * scale) / 2));
    const qreal top = onDevicePixel(std::max(0.0, (area.height() - layout.height() * scale) / 2));
    return {scale, 0, 0, scale, left, top};
}

} // namespace

QTransform steppedView(QSize layout, QSize window, qreal devicePixelRatio) {
    const int step = largestStepFitting(layout, QSize(), QRect(QPoint(), window));
    return centredView(layout, window, kZoomSteps.at(static_cast<std::size_t>(step)) / 100.0,
                       devicePixelRatio);
}

QTransform fullScreenView(QSize layout, QSize screen, qreal devicePixelRatio) {
    // The tighter side decides: 800x600 on 1920x1080 gives min(2.4, 1.8), so the table is 1440
    // wide with 240 left on each side. The layout must not be empty, as its sides divide.
    const qreal scale = std::min(static_cast<qreal>(screen.width()) / layout.width(),
                                 static_cast<qreal>(screen.height()) / layout.height());
    return centredView(layout, screen, scale, devicePixelRatio);
}

} // namespace wdx
