#include "pictures/Inking.h"

#include <QPainter>
#include <QPen>

namespace wdx {

// The pen is twice the edge's width because the fill covers its inner half.
void drawEdged(QPainter& painter, std::span<const QPainterPath> shapes, const QBrush& fill,
               const QColor& edge, qreal edgeWidth) {
    if (edgeWidth > 0) {
        const QPen outline(edge, 2 * edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const QPainterPath& shape : shapes)
            painter.strokePath(shape, outline);
    }
    for (const QPainterPath& shape : shapes)
        painter.fillPath(shape, fill);
}

} // namespace wdx
