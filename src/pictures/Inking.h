#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>

#include <span>

class QPainter;

namespace wdx {

// Strokes an edge round every shape, reaching `edgeWidth` outside it, before
// filling any of them, so the seams between overlapping shapes vanish and only
// the outer contour is edged. A width of 0 draws no edge at all, where a pen of
// width 0 would still draw a line one device pixel wide.
void drawEdged(QPainter& painter, std::span<const QPainterPath> shapes, const QBrush& fill,
               const QColor& edge, qreal edgeWidth);

inline void drawEdged(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& edge,
                      qreal edgeWidth) {
    drawEdged(painter, std::span(&shape, 1), fill, edge, edgeWidth);
}

} // namespace wdx
