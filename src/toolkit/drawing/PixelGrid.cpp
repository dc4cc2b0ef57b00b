#include "toolkit/drawing/PixelGrid.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace wdx {

// The painter keeps its whole transform to the device, the device's ratio
// included, at hand; asking a window for its ratio goes through its screen.
qreal drawingRatio(const QPainter& painter) { return painter.deviceTransform().m11(); }

QRectF snapToDevicePixels(const QPainter& painter, const QRectF& logical) {
    const qreal ratio = drawingRatio(painter);
    auto snap = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
    const qreal left = snap(logical.left());
    const qreal top = snap(logical.top());
    return {left, top, snap(logical.left() + logical.width()) - left,
            snap(logical.top() + logical.height()) - top};
}

qreal snapWidth(const QPainter& painter, qreal width) {
    const qreal ratio = drawingRatio(painter);
    return std::max(1.0, std::round(width * ratio)) / ratio;
}

// A runner's piece of the track meets the lower panel's frame along one side only.
void drawPixelFrame(QPainter& painter, const QRectF& rect, qreal logicalWidth, const QColor& colour,
                    const QRectF& painted) {
    const qreal width = snapWidth(painter, logicalWidth);
    const std::array sides{QRectF(rect.left(), rect.top(), rect.width(), width),
                           QRectF(rect.left(), rect.bottom() - width, rect.width(), width),
                           QRectF(rect.left(), rect.top(), width, rect.height()),
                           QRectF(rect.right() - width, rect.top(), width, rect.height())};
    for (const QRectF& side : sides)
        if (overlaps(side, painted))
            painter.fillRect(side, colour);
}

} // namespace wdx
