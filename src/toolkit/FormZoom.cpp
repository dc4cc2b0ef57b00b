// The zoom of a form: its steps, full screen, and the view that draws the
// layout at them. Kept apart from Form.cpp, which builds, draws and clicks.
#include "toolkit/Form.h"
#include "toolkit/WindowPlace.h"

#include <algorithm>

namespace wdx {
namespace {

QSize frameExtra(const QWidget& widget) { return widget.frameGeometry().size() - widget.size(); }

} // namespace

void Form::setZoomStep(int step) {
    const int largest = largestStepFitting(m_layoutSize, frameExtra(*this), availableArea(*this));
    step = std::clamp(step, 0, largest);
    if (step == m_zoomStep)
        return;
    m_zoomStep = step;
    if (!m_fullScreen)
        applyZoomedSize();
    if (onZoomChange)
        onZoomChange();
}

// The window keeps its fixed size at each step, and a shown window grows or
// shrinks about its centre without leaving the screen.
void Form::applyZoomedSize() {
    const QSize size = zoomedSize(m_layoutSize, m_zoomStep);
    const QRect frame = frameGeometry();
    const QSize extra = frameExtra(*this);
    setFixedSize(size);
    if (m_placed)
        move(recentred(frame, size + extra, availableArea(*this)).topLeft());
    updateView();
}

// Full screen lifts the fixed size for as long as it lasts; leaving it puts
// the window back where it was, at the step it had.
void Form::setFullScreenTable(bool fullScreen) {
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    if (fullScreen) {
        m_geometryBeforeFullScreen = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        setFixedSize(zoomedSize(m_layoutSize, m_zoomStep));
        setGeometry(m_geometryBeforeFullScreen);
    }
    updateView();
}

// Returns whether the request was the zoom's to take. Steps wait while the
// table is full screen, so that leaving it finds the zoom it had.
bool Form::applyZoom(ZoomRequest request) {
    switch (request) {
    case ZoomRequest::StepIn:
    case ZoomRequest::StepOut:
    case ZoomRequest::Reset:
        if (!m_fullScreen)
            setZoomStep(
                request == ZoomRequest::Reset ? 0 : m_zoomStep + (request == ZoomRequest::StepIn ? 1 : -1));
        return true;
    case ZoomRequest::ToggleFullScreen:
        setFullScreenTable(!m_fullScreen);
        return true;
    case ZoomRequest::LeaveFullScreen:
        if (!m_fullScreen)
            return false;
        setFullScreenTable(false);
        return true;
    case ZoomRequest::None:
        return false;
    }
    return false;
}

void Form::updateView() {
    const qreal scale = kZoomSteps.at(static_cast<std::size_t>(m_zoomStep)) / 100.0;
    m_view = m_fullScreen ? fullScreenView(m_layoutSize, size(), devicePixelRatioF())
                          : QTransform::fromScale(scale, scale);
    m_ratioClaim.set(pictureRatio());
    update();
}

} // namespace wdx
