#include "toolkit/controls/Shape.h"

#include "toolkit/drawing/PixelGrid.h"

#include <QPainter>

namespace wdx {
namespace {

constexpr qreal kBorderWidth = 7;
constexpr qreal kBorderInside = 4;
// Three pixels of the border lie outside the box, and where the device's
// pixels round its outer edge outward, up to one more.
constexpr qreal kBorderReach = kBorderWidth - kBorderInside + 1;

} // namespace

Shape::Shape(ControlHost& host, std::string name, int depth, int left, int top, int width, int height,
             Rgb fill, Corners corners, Frame frame)
    : Control(host, std::move(name), depth, left, top, width, height), m_fill(fill), m_corners(corners),
      m_frame(frame) {}

void Shape::setFill(Rgb fill) {
    if (fill != m_fill)
        changeAndRepaint([&] { m_fill = fill; });
}

QRectF Shape::paintArea() const {
    const qreal out = m_frame == Frame::Thick ? kBorderReach : 0;
    return box().adjusted(-out, -out, out, out);
}

void Shape::paint(QPainter& painter, const QRectF& painted) const {
    const QRectF area = snapToDevicePixels(painter, box());
    if (m_corners == Corners::Rounded) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill.toColor());
        const qreal radius = std::min(area.width(), area.height()) / 2;
        painter.drawRoundedRect(area, radius, radius);
        painter.restore();
    } else {
        painter.fillRect(area, m_fill.toColor());
    }
    // The border's inner edge is snapped as every control's edge is, so a
    // picture laid against it meets it at any zoom; the border reaches out
    // from there by the same whole number of device pixels on every side.
    if (m_frame == Frame::Thick) {
        const QRectF inner = snapToDevicePixels(
            painter, box().adjusted(kBorderInside, kBorderInside, -kBorderInside, -kBorderInside));
        const qreal width = snapWidth(painter, kBorderWidth);
        drawPixelFrame(painter, inner.adjusted(-width, -width, width, width), width, Qt::black, painted);
    }
}

} // namespace wdx
