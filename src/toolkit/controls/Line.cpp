#include "toolkit/controls/Line.h"

#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/drawing/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// A dotted line shows three pixels, then leaves three out.
constexpr qreal kDot = 3;

// The pixels a line of the given width covers, centred on its path.
QRectF lineArea(int x1, int y1, int x2, int y2, int width) {
    const qreal before = std::floor(width / 2.0);
    const qreal left = std::floor(toPixels(std::min(x1, x2)));
    const qreal top = std::floor(toPixels(std::min(y1, y2)));
    const qreal right = std::floor(toPixels(std::max(x1, x2)));
    const qreal bottom = std::floor(toPixels(std::max(y1, y2)));
    if (y1 == y2)
        return {left, top - before, right - left + 1, static_cast<qreal>(width)};
    return {left - before, top, static_cast<qreal>(width), bottom - top + 1};
}

} // namespace

Line::Line(ControlHost& host, std::string name, int depth, int x1, int y1, int x2, int y2, Rgb colour,
           int widthPixels, Dash dash)
    : Control(host, std::move(name), depth, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
              std::abs(y2 - y1)),
      m_area(lineArea(x1, y1, x2, y2, widthPixels)), m_colour(colour), m_dash(dash) {}

void Line::paint(QPainter& painter, const QRectF& area) const {
    const QColor colour = m_colour.toColor();
    const bool horizontal = m_area.width() > m_area.height();
    // A solid line is as many whole device pixels across as its width comes
    // to, wherever the zoom puts it, so lines of one width look alike.
    if (m_dash == Dash::Solid) {
        QRectF line = snapToDevicePixels(painter, m_area);
        if (horizontal)
            line.setHeight(snapWidth(painter, m_area.height()));
        else
            line.setWidth(snapWidth(painter, m_area.width()));
        painter.fillRect(line, colour);
        return;
    }
    const qreal length = horizontal ? m_area.width() : m_area.height();
    // A runner's piece of the track crosses the finish line's few dots only:
    // the dots are counted from the first that can reach the piece.
    const qreal before = horizontal ? area.left() - m_area.left() : area.top() - m_area.top();
    const qreal after = horizontal ? area.right() - m_area.left() : area.bottom() - m_area.top();
    const qreal first = std::max<qreal>(0, std::floor(before / (2 * kDot)) * 2 * kDot);
    for (qreal at = first; at < std::min(length, after); at += 2 * kDot) {
        const qreal dot = std::min(kDot, length - at);
        const QRectF piece = horizontal ? QRectF(m_area.left() + at, m_area.top(), dot, m_area.height())
                                        : QRectF(m_area.left(), m_area.top() + at, m_area.width(), dot);
        if (overlaps(piece, area))
            painter.fillRect(piece, colour);
    }
}

} // namespace wdx
