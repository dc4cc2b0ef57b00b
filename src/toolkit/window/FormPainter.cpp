#include "toolkit/window/FormPainter.h"

#include "toolkit/access/KeyboardFocus.h"
#include "toolkit/controls/Control.h"
#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/window/FormZoom.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace wdx {
namespace {

QRectF paintAreaOf(const Control& control) { return control.visible() ? control.paintArea() : QRectF(); }

} // namespace

FormPainter::FormPainter(const std::vector<std::unique_ptr<Control>>& controls, const FormZoom& zoom,
                         QSize layoutSize, QColor background)
    : m_controls(controls), m_zoom(zoom), m_layoutSize(layoutSize), m_background(background) {}

void FormPainter::controlsBuilt() {
    m_paintAreas = PaintAreas(m_controls.size());
    for (std::size_t index = 0; index < m_controls.size(); ++index)
        placed(index);
    m_meeting.reserve(m_controls.size());
}

void FormPainter::placed(std::size_t index) { m_paintAreas.set(index, paintAreaOf(*m_controls[index])); }

void FormPainter::findMeeting(const QRectF& area) const { m_paintAreas.meeting(area, m_meeting); }

// A control whose part in the piece lies wholly under an opaque one above it,
// as the line-up's texts lie under the shown winner's marker, is not painted.
void FormPainter::paintControls(QPainter& painter, const QRectF& area, const KeyboardFocus& focus) const {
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
    focus.paintRing(painter, area);
}

// A piece of the client area, in its pixels: the ground around the table (black
// in full screen), then the table's controls through the zoom, kept inside
// the table so that a control reaching past the layout's edge stays unseen.
// In a window the ground is the table's own colour, so the table is not laid
// a second time over it, and a piece that lies inside the table, as every
// piece does in a window, is clip enough.
void FormPainter::paintView(QPainter& painter, const QRect& piece, const QRectF& area,
                            const KeyboardFocus& focus, QPoint origin) const {
    const QTransform& view = m_zoom.view();
    const QTransform shift = QTransform::fromTranslate(-origin.x(), -origin.y());
    const bool transformed = !view.isIdentity() || !origin.isNull();
    if (transformed)
        painter.setTransform(shift);
    painter.setClipRect(piece);
    const bool fullScreen = m_zoom.fullScreen();
    painter.fillRect(piece, fullScreen ? QColor(Qt::black) : m_background);
    if (const QRectF shown = view.mapRect(tableRect()); !shown.contains(QRectF(piece)))
        painter.setClipRect(shown, Qt::IntersectClip);
    if (transformed)
        painter.setTransform(view * shift);
    if (fullScreen)
        painter.fillRect(area, m_background);
    paintControls(painter, area, focus);
}

QRectF FormPainter::tableAreaOf(const QRect& piece) const {
    return m_zoom.view().inverted().mapRect(QRectF(piece)) & tableRect();
}

// A piece that shows text, in a state it had before, is laid from the pixels
// it had then, one to one on the device's: the winner's marker blinks over the
// line-up's texts, which would be laid out afresh at every blink. Only a whole
// ratio lays a piece's pixels on whole device pixels.
void FormPainter::paintPiece(QPainter& painter, const QRect& piece, const KeyboardFocus& focus) {
    const QRectF area = tableAreaOf(piece);
    findMeeting(area);
    const qreal ratio = drawingRatio(painter);
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    const bool showsText = std::any_of(m_meeting.begin(), m_meeting.end(),
                                       [&](std::size_t index) { return m_controls[index]->drawsText(); });
    if (!showsText || ratio != std::round(ratio) || device->devType() != QInternal::Image ||
        qint64(piece.width()) * piece.height() * qint64(ratio * ratio) > PieceCache::kLargestPiece ||
        focus.ringMeets(area)) {
        paintView(painter, piece, area, focus);
        return;
    }
    PieceState state{piece, ratio, m_zoom.view(), m_zoom.fullScreen(), {}};
    state.controls.reserve(m_meeting.size());
    for (const std::size_t index : m_meeting)
        state.controls.emplace_back(index, m_controls[index]->looksChanges());
    const QImage* pixels = m_pieces.find(state);
    if (!pixels && !m_pieces.cameBefore(state)) {
        paintView(painter, piece, area, focus);
        return;
    }
    if (!pixels) {
        QImage drawn(piece.size() * ratio, static_cast<const QImage*>(device)->format());
        drawn.setDevicePixelRatio(ratio);
        QPainter own(&drawn);
        paintView(own, piece, area, focus, piece.topLeft());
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

// The four runners step in four lanes at once; painting each changed piece on
// its own keeps the track between them from being drawn again.
void FormPainter::paint(QPainter& painter, const QRegion& pieces, const KeyboardFocus& focus) {
    for (const QRect& piece : pieces)
        paintPiece(painter, piece, focus);
}

QImage FormPainter::render(QSize clientSize, qreal devicePixelRatio, const KeyboardFocus& focus) const {
    QImage image(clientSize * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    const QRect client(QPoint(0, 0), clientSize);
    const QRectF area = tableAreaOf(client);
    findMeeting(area);
    paintView(painter, client, area, focus);
    return image;
}

} // namespace wdx
