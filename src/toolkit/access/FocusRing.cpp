#include "toolkit/access/FocusRing.h"

#include "toolkit/controls/Label.h"
#include "toolkit/drawing/PixelGrid.h"

#include <QPainter>

#include <algorithm>

namespace wdx {
namespace {

// A line of white round the box and one of black round that, each one pixel
// wide: whatever the ground, one of the two shows against it, and the ring
// takes no more than the two pixels beside its box, all the room the table
// leaves between its captions and between a chip and its strip's border.
constexpr qreal kLineWidth = 1;
// The lines' widths come to whole device pixels, which may round them up.
constexpr qreal kRingReach = 2 * kLineWidth + 1;

// The window's client area starts at the layout's origin, so a ring round a
// box that starts beyond it, as the secret "G" does, is drawn at the edge.
QRectF insideWindow(QRectF ring) {
    ring.setLeft(std::max(ring.left(), 0.0));
    ring.setTop(std::max(ring.top(), 0.0));
    return ring;
}

// A caption's text may run from one side of its box to the other, so beside
// it the ring stands a pixel further out, where the table leaves room to
// spare; above and below, the line's own leading keeps the letters clear.
constexpr qreal kBesideText = 1;

} // namespace

QRectF focusRingBox(const Control& control) {
    if (dynamic_cast<const Label*>(&control))
        return control.box().adjusted(-kBesideText, 0, kBesideText, 0);
    return control.box();
}

QRectF focusRingArea(const QRectF& box) {
    return box.adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
}

// The ring lies on device pixels as the box's edges do, so each line is as
// wide on all four sides and meets the box without a seam at any zoom.
void paintFocusRing(QPainter& painter, const QRectF& box) {
    const qreal width = snapWidth(painter, kLineWidth);
    const QRectF snapped = snapToDevicePixels(painter, box);
    const QRectF outer = insideWindow(snapped.adjusted(-2 * width, -2 * width, 2 * width, 2 * width));
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    drawPixelFrame(painter, outer, width, Qt::black, outer);
    drawPixelFrame(painter, inner, width, Qt::white, inner);
}

} // namespace wdx
