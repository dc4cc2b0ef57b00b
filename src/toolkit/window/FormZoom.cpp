#include "toolkit/window/FormZoom.h"

#include "toolkit/window/WindowPlace.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace wdx {
namespace {

QSize frameExtra(const QWidget& widget) { return widget.frameGeometry().size() - widget.size(); }

} // namespace

FormZoom::FormZoom(QWidget& window, QSize layoutSize) : m_window(window), m_layoutSize(layoutSize) {
    limitSize();
}

bool FormZoom::canMaximise() const { return m_window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint); }

int FormZoom::largestStep() const {
    return largestStepFitting(m_layoutSize, frameExtra(m_window), availableArea(m_window));
}

// The largest step that fits is known once the window is on its screen.
void FormZoom::windowPlaced() {
    m_placed = true;
    limitSize();
}

void FormZoom::setStep(int step) {
    step = std::clamp(step, 0, largestStep());
    if (step == m_step)
        return;
    m_step = step;
    if (m_shown == Shown::Window)
        applyZoomedSize();
    else if (m_shown == Shown::Maximised)
        limitSize();
    if (onZoomChange)
        onZoomChange();
}

// The window keeps its fixed size at each step, and a shown window grows or
// shrinks about its centre without leaving the screen.
void FormZoom::applyZoomedSize() {
    const QSize size = zoomedSize(m_layoutSize, m_step);
    const QRect frame = m_window.frameGeometry();
    const QSize extra = frameExtra(m_window);
    limitSize();
    if (m_placed)
        m_window.move(recentred(frame, size + extra, availableArea(m_window)).topLeft());
    updateView();
}

// Full screen takes whatever size the screen has. Otherwise the window is its
// step's size; one that can be maximised may also be the largest step's, the
// only other size the window manager then offers, and the one it maximises to.
void FormZoom::limitSize() {
    if (m_shown == Shown::FullScreen) {
        m_window.setMinimumSize(0, 0);
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    const QSize size = zoomedSize(m_layoutSize, m_step);
    const bool growing = canMaximise() && m_step < largestStep();
    if (m_shown == Shown::Window || !growing)
        fixWindowSize(m_window, size);
    if (growing)
        allowOneLargerSize(m_window, size, zoomedSize(m_layoutSize, largestStep()));
}

// A request only: the window manager may refuse it or take its time, and
// windowStateChanged follows what it does. Leaving full screen goes back to
// maximised where the window was that before.
void FormZoom::setFullScreen(bool fullScreen) {
    const Qt::WindowStates state = m_window.windowState() & ~Qt::WindowMinimized;
    m_window.setWindowState(fullScreen ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
    m_window.show();
}

void FormZoom::windowStateChanged() {
    const Qt::WindowStates state = m_window.windowState();
    if (state & Qt::WindowMinimized)
        return;
    const Shown shown = (state & Qt::WindowFullScreen)                   ? Shown::FullScreen
                        : (state & Qt::WindowMaximized) && canMaximise() ? Shown::Maximised
                                                                         : Shown::Window;
    if (shown == m_shown)
        return;
    m_shown = shown;
    limitSize();
    // The window manager puts a window back as it had it, but one it had never
    // shown framed comes back wherever it likes, and the frame it gives back
    // may not be the one it took: the client area's place is the one to keep,
    // since the frame's is known only once the window manager tells it.
    if (shown == Shown::Window) {
        if (m_hasPlace && m_window.geometry().topLeft() != m_place)
            m_window.setGeometry(QRect(m_place, m_window.size()));
        else if (!m_hasPlace && m_placed)
            centreOnScreenWhenFramed(m_window);
    }
    updateView();
}

// The place is kept only while the window shows its own step at its own size:
// the window manager moves and resizes a window before it says the window is
// full screen or maximised, and after it says it no longer is.
void FormZoom::windowMoved() {
    if (m_shown == Shown::Window && m_window.windowState() == Qt::WindowNoState &&
        m_window.size() == zoomedSize(m_layoutSize, m_step) && m_window.isVisible()) {
        m_place = m_window.geometry().topLeft();
        m_hasPlace = true;
    }
}

// The zoom's keys are Ctrl's, F11, and Escape in full screen, none of which
// the keyboard focus takes, so the two never claim one key.
bool FormZoom::handleKey(const QKeyEvent& event) { return m_takesKeys && apply(zoomRequestFor(event)); }

bool FormZoom::handleWheel(QWheelEvent& event) {
    if (!m_takesKeys || event.modifiers() != Qt::ControlModifier)
        return false;
    if (m_shown == Shown::Window)
        setStep(m_step + m_wheel.take(event.angleDelta().y()));
    event.accept();
    return true;
}

// Returns whether the request was the zoom's to take. Steps wait while the
// table is full screen or maximised, so that leaving finds the zoom it had.
bool FormZoom::apply(ZoomRequest request) {
    switch (request) {
    case ZoomRequest::StepIn:
    case ZoomRequest::StepOut:
    case ZoomRequest::Reset:
        if (m_shown == Shown::Window)
            setStep(request == ZoomRequest::Reset ? 0 : m_step + (request == ZoomRequest::StepIn ? 1 : -1));
        return true;
    case ZoomRequest::ToggleFullScreen:
        setFullScreen(!fullScreen());
        return true;
    case ZoomRequest::LeaveFullScreen:
        if (!fullScreen())
            return false;
        setFullScreen(false);
        return true;
    case ZoomRequest::None:
        return false;
    }
    return false;
}

void FormZoom::updateView() {
    switch (m_shown) {
    case Shown::FullScreen:
        m_view = fullScreenView(m_layoutSize, m_window.size(), m_window.devicePixelRatioF());
        break;
    case Shown::Maximised:
    case Shown::Window:
        // A window the window manager gave another size than its step's, as
        // a maximised one, or one it is about to make full screen, shows the
        // largest step that fits.
        if (m_window.size() == zoomedSize(m_layoutSize, m_step)) {
            const qreal scale = kZoomSteps.at(static_cast<std::size_t>(m_step)) / 100.0;
            m_view = QTransform::fromScale(scale, scale);
        } else {
            m_view = steppedView(m_layoutSize, m_window.size(), m_window.devicePixelRatioF());
        }
        break;
    }
    if (onViewChange)
        onViewChange();
}

} // namespace wdx
