#pragma once

#include <QRect>
#include <QSize>
#include <QTransform>

#include <array>

class QKeyEvent;

namespace wdx {

// The sizes a window can be zoomed to, in per cent of its layout's size. The
// layout stays the same at every step; only the scale it is drawn at changes.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kLastZoomStep = static_cast<int>(kZoomSteps.size()) - 1;

// What a key asks of the zoom.
enum class ZoomRequest { None, StepIn, StepOut, Reset, ToggleFullScreen, LeaveFullScreen };

// Ctrl with Plus, "=" or the keypad's Plus zooms in, Ctrl with Minus zooms
// out and Ctrl+0 goes back to 100 %; F11 toggles full screen and Escape leaves
// it. The desktop's keys for zooming in and out and for full screen
// (QKeySequence's ZoomIn, ZoomOut and FullScreen) do the same.
ZoomRequest zoomRequestFor(const QKeyEvent& event);

// Turns of the wheel, which fine wheels deliver in small pieces, gathered into
// whole zoom steps: one step a notch.
class WheelSteps {
public:
    // The whole steps that this turn completes: positive away from the user.
    int take(int angleDelta);

private:
    int m_rest = 0;
};

// The client size of a layout at a zoom step.
QSize zoomedSize(QSize layout, int step);

// The highest step at which the window, its frame included, fits in the
// screen's available area; 100 % when none does.
int largestStepFitting(QSize layout, QSize frameExtra, const QRect& available);

// A window's frame grown or shrunk to a new size about the same centre, then
// moved as little as needed to lie inside the available area.
QRect recentred(const QRect& frame, QSize size, const QRect& available);

// The table in a window of another size than its step's, as a maximised one:
// at the largest step that fits, centred, its corner on a whole device pixel.
QTransform steppedView(QSize layout, QSize window, qreal devicePixelRatio);

// The table in full screen: as large as the screen allows at the layout's own
// aspect ratio, centred, its corner on a whole device pixel.
QTransform fullScreenView(QSize layout, QSize screen, qreal devicePixelRatio);

} // namespace wdx
