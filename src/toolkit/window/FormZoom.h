#pragma once

#include "toolkit/window/Zoom.h"

#include <QPoint>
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
//
// The zoom follows the state the window really is in, whoever changed it:
// the keys here, or the window manager, the desktop or a tiling rule. A
// window that can be maximised (Qt::WindowMaximizeButtonHint) shows the
// largest step that fits while it is; a window made full screen shows the
// table as large as the screen allows; either comes back at its own step,
// its frame where it was.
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
    // Whether the window is full screen, as its window manager last said, and
    // a request to make it so or not.
    bool fullScreen() const { return m_shown == Shown::FullScreen; }
    void setFullScreen(bool fullScreen);
    bool maximised() const { return m_shown == Shown::Maximised; }

    // From the layout (logical pixels) to the client area.
    const QTransform& view() const { return m_view; }
    // Works the view out afresh, as the window's size or screen changes.
    void updateView();
    // Once placed on the screen, the window grows and shrinks about its centre.
    void windowPlaced();
    // The window manager learns the window's sizes once it is shown.
    void windowShown() { limitSize(); }
    // Called as the window's state changes (QEvent::WindowStateChange), and
    // as it moves.
    void windowStateChanged();
    void windowMoved();

    // Told of every change of the step.
    std::function<void()> onZoomChange;
    // Told of every change of the view, which the whole window must repaint.
    std::function<void()> onViewChange;

private:
    enum class Shown { Window, Maximised, FullScreen };

    bool apply(ZoomRequest request);
    void applyZoomedSize();
    void limitSize();
    int largestStep() const;
    bool canMaximise() const;

    QWidget& m_window;
    QSize m_layoutSize;
    bool m_takesKeys = false;
    bool m_placed = false;
    int m_step = 0;
    Shown m_shown = Shown::Window;
    // Where the client area last stood while the window showed its own step.
    QPoint m_place;
    bool m_hasPlace = false;
    WheelSteps m_wheel;
    QTransform m_view;
};

} // namespace wdx
