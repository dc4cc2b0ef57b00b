#include "toolkit/access/FocusRing.h"

#include <QPainter>

namespace wdx {
namespace {

// Two pixels of black inside one of white, just outside the box: one of the
// two shows on the gold, grey, red and blue grounds alike.
constexpr qreal kRingGap = 1;
constexpr qreal kBlackWidth = 2;
constexpr qreal kWhiteWidth = 1;
constexpr qreal kRingReach = kRingGap + kBlackWidth + kWhiteWidth;

} // namespace

QRectF focusRingArea(const QRectF& box) {
    return box.adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
}

void paintFocusRing(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const qreal black = kRingGap + kBlackWidth / 2;
    painter.setPen(QPen(Qt::black, kBlackWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box.adjusted(-black, -black, black, black));
    const qreal white = kRingGap + kBlackWidth + kWhiteWidth / 2;
    painter.setPen(QPen(Qt::white, kWhiteWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box.adjusted(-white, -white, white, white));
    painter.restore();
}

} // namespace wdx
