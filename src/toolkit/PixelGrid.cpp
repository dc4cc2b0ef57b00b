/*
 * Aligns logical rectangles to whole device pixels and draws frames as filled strips, which stay
 * inside the rectangle where a pen stroke would straddle its edge.
 */
#include "toolkit/PixelGrid.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace wdx {

qreal drawingRatio(const QPainter& painter) {
    const qreal device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return device * painter.worldTransform().m11();
}

QRectF snapToDevicePixels(const QPainter& painter, const QRectF& logical) {
    const qreal ratio = drawingRatio(painter);
    auto snap = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
    const qreal left = snap(logical.left());
    const qreal top = snap(logical.top());
    // The far edges are snapped, not the size, so boxes that share an edge still meet. At ratio
    // 1.5, left 1 and width 3 give device edges 2 and 6, a width of 4 device pixels.
    return {left, top, snap(logical.left() + logical.width()) - left,
            snap(logical.top() + logical.height()) - top};
}

void drawPixelFrame(QPainter& painter, const QRectF& rect, qreal width, const QColor& colour) {
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), width), colour);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - width, rect.width(), width), colour);
    painter.fillRect(QRectF(rect.left(), rect.top(), width, rect.height()), colour);
    painter.fillRect(QRectF(rect.right() - width, rect.top(), width, rect.height()), colour);
}

} // namespace wdx
