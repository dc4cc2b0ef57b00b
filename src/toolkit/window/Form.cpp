#include "toolkit/window/Form.h"

#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/access/RangeExtentsGuard.h"
#include "toolkit/access/WindowAccessible.h"
#include "toolkit/controls/ControlFactory.h"
#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/drawing/Twips.h"
#include "toolkit/window/WindowPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

Qt::WindowFlags flagsFor(Form::Border border) {
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // The table may be maximised, which shows it at the largest zoom step
    // that fits (toolkit/window/FormZoom.h).
    if (border == Form::Border::FixedSingle)
        return Qt::Window | common | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint;
    // Side windows: a dialog frame with a close box only, and no taskbar button.
    return Qt::Tool | common;
}

} // namespace

Form::Form(const WindowSpec& window, std::span<const ControlSpec> controls, std::span<const TimerSpec> timers,
           Scheduler& scheduler, const PictureResolver& pictures)
    : QWidget(nullptr, flagsFor(window.border)),
      m_layoutSize(static_cast<int>(toPixels(window.width)), static_cast<int>(toPixels(window.height))),
      m_placement(window.placement), m_border(window.border),
      m_repaints(scheduler, [this](const QRect& area) { update(area); }), m_scheduler(scheduler),
      m_zoom(*this, m_layoutSize), m_painter(m_controls, m_zoom, m_layoutSize, window.background.toColor()) {
    installWindowAccessibleFactory();
    guardTheBridgesRangeExtents();
    setWindowTitle(QString::fromUtf8(window.title));
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const ControlSpec& spec : controls)
        m_controls.push_back(makeControl(*this, spec, pictures));
    std::stable_sort(m_controls.begin(), m_controls.end(),
                     [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
    m_painter.controlsBuilt();
    for (const TimerSpec& spec : timers) {
        m_timers.push_back(
            std::make_unique<Timer>(scheduler, std::string(spec.name), spec.periodMs, spec.enabled));
        m_repaints.waitFor(*m_timers.back());
    }
    m_access = std::make_unique<KeyboardAndReader>(*this, window.reading);
    m_zoom.onViewChange = [this] {
        m_ratioClaim.set(pictureRatio());
        update();
    };
    setMouseTracking(true);
}

// The screen reader's view goes first, while every control it reads still stands.
Form::~Form() { m_access.reset(); }

Control* Form::find(std::string_view name) const {
    for (const auto& control : m_controls)
        if (control->name() == name)
            return control.get();
    return nullptr;
}

Timer& Form::timer(std::string_view name) const {
    for (const auto& timer : m_timers)
        if (timer->name() == name)
            return *timer;
    throw std::invalid_argument("the window has no such timer: " + std::string(name));
}

Control* Form::controlAt(QPointF point) const {
    for (const auto& control : m_controls)
        if (control->visible() && control->takesClicks() && control->box().contains(point))
            return control.get();
    return nullptr;
}

void Form::clickAt(QPointF point) { press(controlAt(point)); }

void Form::press(Control* control) {
    if (!control || !control->visible() || !control->enabled() || !control->onClick)
        return;
    m_access->beginPress(*control);
    control->onClick();
    m_access->endPress();
}

std::int64_t Form::nowMs() const { return m_scheduler.now(); }

QRect Form::screenRect(const QRectF& logicalBox) const {
    const QRect box = toWidget(logicalBox).toAlignedRect();
    return {mapToGlobal(box.topLeft()), box.size()};
}

// A control without a double-click handler takes the second click of a quick
// pair as a click of its own, so fast clicking loses nothing.
void Form::doubleClickAt(QPointF point) {
    Control* control = controlAt(point);
    if (!control || !control->enabled() || !(control->onDblClick || control->onClick))
        return;
    m_access->beginPress(*control);
    if (control->onDblClick)
        control->onDblClick();
    else
        control->onClick();
    m_access->endPress();
}

void Form::stopTimers() {
    for (const auto& timer : m_timers)
        timer->setEnabled(false);
}

// A window minimised from its title bar stays minimised through show() and
// raise(), so it is brought back first; it keeps any other state it has.
void Form::showWindow() {
    if (!m_placed && m_placement == Placement::CentreOfScreen)
        centreOnScreenWhenFramed(*this);
    m_placed = true;
    m_zoom.windowPlaced();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// A hidden window paints nothing; it is painted whole when it is shown.
void Form::invalidate(const QRectF& area) {
    if (isVisible())
        m_repaints.add(toWidget(area).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Form::placed(const Control& control) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const auto& each) { return each.get() == &control; });
    if (found != m_controls.end())
        m_painter.placed(static_cast<std::size_t>(found - m_controls.begin()));
}

void Form::controlChanged(Control& control, Change change) {
    if (!m_access)
        return;
    m_access->controlChanged(control, change);
    if (change != Change::Text)
        updatePointer();
}

// A pointing hand over what a click would press now, the arrow elsewhere; a
// control that takes only double-clicks keeps the arrow and its secret.
void Form::updatePointer() {
    if (!underMouse())
        return;
    const Control* control = controlUnder(m_pointer);
    const bool presses = control && control->enabled() && control->onClick;
    const Qt::CursorShape shape = presses ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

QImage Form::render(qreal devicePixelRatio) const {
    return m_painter.render(size(), devicePixelRatio, m_access->focus());
}

void Form::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A window moved to a screen of another ratio draws its pictures afresh.
    // The painter knows the ratio it draws at; the window would ask its screen.
    m_ratioClaim.set(drawingRatio(painter) * m_zoom.view().m11());
    m_painter.paint(painter, event->region(), m_access->focus());
}

Control* Form::controlUnder(QPointF widgetPoint) const {
    const QPointF point = toLogical(widgetPoint);
    return m_painter.tableRect().contains(point) ? controlAt(point) : nullptr;
}

void Form::mousePressEvent(QMouseEvent* event) {
    m_access->focus().hideRing();
    if (event->button() == Qt::LeftButton)
        m_pressed = controlUnder(event->position());
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    Control* pressed = std::exchange(m_pressed, nullptr);
    if (pressed && pressed == controlUnder(event->position()))
        clickAt(toLogical(event->position()));
}

void Form::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = nullptr;
    if (event->button() == Qt::LeftButton && controlUnder(event->position()))
        doubleClickAt(toLogical(event->position()));
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (const ZoomState before = zoomState(); m_zoom.handleKey(*event)) {
        tellZoom(before);
        return;
    }
    if (!m_access->focus().handleKey(*event))
        QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent* event) {
    m_access->focus().handleKeyRelease(*event);
    QWidget::keyReleaseEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_zoom.windowShown();
    m_access->focus().start();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_access)
        m_access->windowHidden();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_zoom.windowStateChanged();
    if (event->type() != QEvent::ActivationChange || !m_access)
        return;
    m_access->focus().forgetHeldKeys();
    if (isActiveWindow())
        m_access->windowActivated();
}

void Form::wheelEvent(QWheelEvent* event) {
    if (const ZoomState before = zoomState(); m_zoom.handleWheel(*event))
        tellZoom(before);
    else
        QWidget::wheelEvent(event);
}

// A player who zooms or goes full screen hears where the table is now.
void Form::tellZoom(ZoomState before) {
    const ZoomState now = zoomState();
    if (now == before)
        return;
    const QString zoom =
        QStringLiteral("Zoom %1 %").arg(kZoomSteps.at(static_cast<std::size_t>(m_zoom.step())));
    m_access->answer(now.fullScreen ? QStringLiteral("Full screen") : zoom);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_zoom.updateView();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    m_zoom.windowMoved();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position();
    updatePointer();
}

// A window destroyed from outside closes as its close box closes it. Its
// native window is let go at once, so that nothing more is drawn into it
// and showing the window again builds a new one.
void Form::windowLost() {
    destroy(true, true);
    hide();
    if (onClose)
        onClose();
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose)
        onClose();
}

} // namespace wdx
