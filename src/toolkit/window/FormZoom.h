#pragma once

#include "toolkit/window/Zoom.h"

#include <QRect>
#include <QSize>
#include <QTransform>

#include <functional>

class QKeyEvent;
class QWheelEvent;
class QWidget;

namespace wdx {

// A window's zoom (toolkit/window/Zoom.h): the client area is the layout's size
// times the step, never beyond what fits on the screen, and in full screen the
// table as large as the screen allows. The controls keep their places in the
// layout; only the view they are drawn and pointed at through is scaled.
class FormZoom {
public:
    FormZoom(QWidget& window, QSize layoutSize);

    // The zoom answers its keys and the wheel only once a window takes them.
    void takeKeys() { m_takesKeys = true; }
    // True when the key or the turn of the wheel was the zoom's.
    bool handleKey(const QKeyEvent& event);
    bool handleWheel(QWheelEvent& event);

    int step() const { return m_step; }
    void setStep(int step);
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);

    // From the layout (logical pixels) to the client area.
    const QTransform& view() const { return m_view; }
    // Works the view out afresh, as the window's size or screen changes.
    void updateView();
    // Once placed on the screen, the window grows and shrinks about its centre.
    void windowPlaced() { m_placed = true; }

    // Told of every change of the step.
    std::function<void()> onZoomChange;
    // Told of every change of the view, which the whole window must repaint.
    std::function<void()> onViewChange;

private:
    bool apply(ZoomRequest request);
    void applyZoomedSize();

    QWidget& m_window;
    QSize m_layoutSize;
    bool m_takesKeys = false;
    bool m_placed = false;
    int m_step = 0;
    bool m_fullScreen = false;
    QRect m_geometryBeforeFullScreen;
    WheelSteps m_wheel;
    QTransform m_view;
};

} // namespace wdx
