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

FormZoom::FormZoom(QWidget& window, QSize layoutSize) : m_window(window), m_layoutSize(layoutSize) {}

void FormZoom::setStep(int step) {
    const int largest = largestStepFitting(m_layoutSize, frameExtra(m_window), availableArea(m_window));
    step = std::clamp(step, 0, largest);
    if (step == m_step)
        return;
    m_step = step;
    if (!m_fullScreen)
        applyZoomedSize();
    if (onZoomChange)
        onZoomChange();
}

// The window keeps its fixed size at each step, and a shown window grows or
// shrinks about its centre without leaving the screen.
void FormZoom::applyZoomedSize() {
    const QSize size = zoomedSize(m_layoutSize, m_step);
    const QRect frame = m_window.frameGeometry();
    const QSize extra = frameExtra(m_window);
    fixWindowSize(m_window, size);
    if (m_placed)
        m_window.move(recentred(frame, size + extra, availableArea(m_window)).topLeft());
    updateView();
}

// Full screen lifts the fixed size for as long as it lasts; leaving it puts
// the window back where it was, at the step it had. A window that the window
// manager had made full screen itself had no place of its own in a frame, and
// comes back centred, framed, on the screen.
void FormZoom::setFullScreen(bool fullScreen) {
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    if (fullScreen) {
        m_geometryBeforeFullScreen = m_window.isFullScreen() ? QRect() : m_window.geometry();
        m_window.setMinimumSize(0, 0);
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window.showFullScreen();
    } else {
        m_window.showNormal();
        fixWindowSize(m_window, zoomedSize(m_layoutSize, m_step));
        if (m_geometryBeforeFullScreen.isNull())
            centreOnScreenWhenFramed(m_window);
        else
            m_window.setGeometry(m_geometryBeforeFullScreen);
    }
    updateView();
}

// The zoom's keys are Ctrl's, F11, and Escape in full screen, none of which
// the keyboard focus takes, so the two never claim one key.
bool FormZoom::handleKey(const QKeyEvent& event) { return m_takesKeys && apply(zoomRequestFor(event)); }

bool FormZoom::handleWheel(QWheelEvent& event) {
    if (!m_takesKeys || event.modifiers() != Qt::ControlModifier)
        return false;
    if (!m_fullScreen)
        setStep(m_step + m_wheel.take(event.angleDelta().y()));
    event.accept();
    return true;
}

// Returns whether the request was the zoom's to take. Steps wait while the
// table is full screen, so that leaving it finds the zoom it had.
bool FormZoom::apply(ZoomRequest request) {
    switch (request) {
    case ZoomRequest::StepIn:
    case ZoomRequest::StepOut:
    case ZoomRequest::Reset:
        if (!m_fullScreen)
            setStep(request == ZoomRequest::Reset ? 0 : m_step + (request == ZoomRequest::StepIn ? 1 : -1));
        return true;
    case ZoomRequest::ToggleFullScreen:
        setFullScreen(!m_fullScreen);
        return true;
    case ZoomRequest::LeaveFullScreen:
        if (!m_fullScreen)
            return false;
        setFullScreen(false);
        return true;
    case ZoomRequest::None:
        return false;
    }
    return false;
}

void FormZoom::updateView() {
    const qreal scale = kZoomSteps.at(static_cast<std::size_t>(m_step)) / 100.0;
    m_view = m_fullScreen ? fullScreenView(m_layoutSize, m_window.size(), m_window.devicePixelRatioF())
                          : QTransform::fromScale(scale, scale);
    if (onViewChange)
        onViewChange();
}

} // namespace wdx
