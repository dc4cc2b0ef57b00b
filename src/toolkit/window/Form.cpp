#include "toolkit/window/Form.h"

#include "toolkit/access/FormAccess.h"
#include "toolkit/access/FormAccessible.h"
#include "toolkit/controls/ControlFactory.h"
#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/drawing/Twips.h"
#include "toolkit/window/WindowPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace wdx {
namespace {

Qt::WindowFlags flagsFor(Form::Border border) {
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == Form::Border::FixedSingle)
        return Qt::Window | common | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    // Side windows: a dialog frame with a close box only, and no taskbar button.
    return Qt::Tool | common;
}

QRectF paintAreaOf(const Control& control) { return control.visible() ? control.paintArea() : QRectF(); }

} // namespace

Form::Form(const WindowSpec& window, std::span<const ControlSpec> controls, std::span<const TimerSpec> timers,
           Scheduler& scheduler, const PictureResolver& pictures)
    : QWidget(nullptr, flagsFor(window.border)),
      m_layoutSize(static_cast<int>(toPixels(window.width)), static_cast<int>(toPixels(window.height))),
      m_background(window.background.toColor()), m_placement(window.placement),
      m_repaints(scheduler, [this](const QRect& area) { update(area); }), m_scheduler(scheduler),
      m_zoom(*this, m_layoutSize) {
    installFormAccessibleFactory();
    setWindowTitle(QString::fromUtf8(window.title));
    fixWindowSize(*this, m_layoutSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const ControlSpec& spec : controls)
        m_controls.push_back(makeControl(*this, spec, pictures));
    std::stable_sort(m_controls.begin(), m_controls.end(),
                     [](const auto& a, const auto& b) { return a->z() < b->z(); });
    m_paintAreas = PaintAreas(m_controls.size());
    for (std::size_t index = 0; index < m_controls.size(); ++index)
        m_paintAreas.set(index, paintAreaOf(*m_controls[index]));
    m_meeting.reserve(m_controls.size());
    for (const TimerSpec& spec : timers) {
        m_timers.push_back(
            std::make_unique<Timer>(scheduler, std::string(spec.name), spec.periodMs, spec.enabled));
        m_repaints.waitFor(*m_timers.back());
    }
    m_access = std::make_unique<FormAccess>(*this, window.reading);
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
        m_paintAreas.set(static_cast<std::size_t>(found - m_controls.begin()), paintAreaOf(control));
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

void Form::findMeeting(const QRectF& area) const { m_paintAreas.meeting(area, m_meeting); }

// A control whose part in the piece lies wholly under an opaque one above it,
// as the line-up's texts lie under the shown winner's marker, is not painted.
void Form::paintControls(QPainter& painter, const QRectF& area) const {
    struct Cover {
        std::size_t index;
        QRectF area;
    };
    // A piece rarely meets more than one or two; past a few, the rest are
    // painted over as usual.
    // The lowest of them covers nothing that is painted, so its opaque area,
    // which for a picture means finding its drawing, is never asked.
    std::array<Cover, 4> covers;
    std::size_t found = 0;
    const auto canCover = m_meeting.empty() ? m_meeting.end() : std::prev(m_meeting.end());
    for (auto meeting = m_meeting.begin(); meeting != canCover && found < covers.size(); ++meeting)
        if (const QRectF opaque = m_controls[*meeting]->opaqueArea(painter); opaque.intersects(area))
            covers.at(found++) = {*meeting, opaque};
    for (auto meeting = m_meeting.rbegin(); meeting != m_meeting.rend(); ++meeting) {
        const std::size_t index = *meeting;
        const QRectF shown = m_paintAreas[index] & area;
        if (std::none_of(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(found),
                         [&](const Cover& c) { return c.index < index && c.area.contains(shown); }))
            m_controls[index]->paint(painter, area);
    }
    m_access->focus().paintRing(painter, area);
}

// A piece of the client area, in its pixels: the ground around the table (black
// in full screen), then the table's controls through the zoom, kept inside
// the table so that a control reaching past the layout's edge stays unseen.
// In a window the ground is the table's own colour, so the table is not laid
// a second time over it, and a piece that lies inside the table, as every
// piece does in a window, is clip enough.
void Form::paintView(QPainter& painter, const QRect& piece, const QRectF& area, QPoint origin) const {
    const QTransform& view = m_zoom.view();
    const QTransform shift = QTransform::fromTranslate(-origin.x(), -origin.y());
    const bool transformed = !view.isIdentity() || !origin.isNull();
    if (transformed)
        painter.setTransform(shift);
    painter.setClipRect(piece);
    const bool fullScreen = m_zoom.fullScreen();
    painter.fillRect(piece, fullScreen ? QColor(Qt::black) : m_background);
    if (const QRectF shown = toWidget(tableRect()); !shown.contains(QRectF(piece)))
        painter.setClipRect(shown, Qt::IntersectClip);
    if (transformed)
        painter.setTransform(view * shift);
    if (fullScreen)
        painter.fillRect(area, m_background);
    paintControls(painter, area);
}

QRectF Form::tableAreaOf(const QRect& piece) const {
    return m_zoom.view().inverted().mapRect(QRectF(piece)) & tableRect();
}

// A piece that shows text, in a state it had before, is laid from the pixels
// it had then, one to one on the device's: the winner's marker blinks over the
// line-up's texts, which would be laid out afresh at every blink. Only a whole
// ratio lays a piece's pixels on whole device pixels.
void Form::paintPiece(QPainter& painter, const QRect& piece) {
    const QRectF area = tableAreaOf(piece);
    findMeeting(area);
    const qreal ratio = drawingRatio(painter);
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    const bool showsText = std::any_of(m_meeting.begin(), m_meeting.end(),
                                       [&](std::size_t index) { return m_controls[index]->drawsText(); });
    if (!showsText || ratio != std::round(ratio) || device->devType() != QInternal::Image ||
        qint64(piece.width()) * piece.height() * qint64(ratio * ratio) > PieceCache::kLargestPiece ||
        m_access->focus().ringMeets(area)) {
        paintView(painter, piece, area);
        return;
    }
    PieceState state{piece, ratio, m_zoom.view(), m_zoom.fullScreen(), {}};
    state.controls.reserve(m_meeting.size());
    for (const std::size_t index : m_meeting)
        state.controls.emplace_back(index, m_controls[index]->looksChanges());
    const QImage* pixels = m_pieces.find(state);
    if (!pixels && !m_pieces.cameBefore(state)) {
        paintView(painter, piece, area);
        return;
    }
    if (!pixels) {
        QImage drawn(piece.size() * ratio, static_cast<const QImage*>(device)->format());
        drawn.setDevicePixelRatio(ratio);
        QPainter own(&drawn);
        paintView(own, piece, area, piece.topLeft());
        own.end();
        drawn.setDevicePixelRatio(1);
        pixels = &m_pieces.keep(std::move(state), std::move(drawn));
    }
    painter.resetTransform();
    painter.setClipRect(piece);
    const QTransform toDevice = painter.deviceTransform();
    painter.setTransform(toDevice.inverted());
    painter.drawImage(toDevice.map(QPointF(piece.topLeft())).toPoint(), *pixels);
    painter.resetTransform();
}

QImage Form::render(qreal devicePixelRatio) const {
    QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    const QRectF area = tableAreaOf(rect());
    findMeeting(area);
    paintView(painter, rect(), area);
    return image;
}

// The four runners step in four lanes at once; painting each changed piece on
// its own keeps the track between them from being drawn again.
void Form::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A window moved to a screen of another ratio draws its pictures afresh.
    // The painter knows the ratio it draws at; the window would ask its screen.
    m_ratioClaim.set(drawingRatio(painter) * m_zoom.view().m11());
    for (const QRect& piece : event->region())
        paintPiece(painter, piece);
}

Control* Form::controlUnder(QPointF widgetPoint) const {
    const QPointF point = toLogical(widgetPoint);
    return tableRect().contains(point) ? controlAt(point) : nullptr;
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
    if (m_zoom.handleKey(*event))
        return;
    if (!m_access->focus().handleKey(*event))
        QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent* event) {
    m_access->focus().handleKeyRelease(*event);
    QWidget::keyReleaseEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_access->focus().start();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_access)
        m_access->windowHidden();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_access)
        return;
    m_access->focus().forgetHeldKeys();
    if (isActiveWindow())
        m_access->windowActivated();
}

void Form::wheelEvent(QWheelEvent* event) {
    if (!m_zoom.handleWheel(*event))
        QWidget::wheelEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_zoom.updateView();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position();
    updatePointer();
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose)
        onClose();
}

} // namespace wdx
