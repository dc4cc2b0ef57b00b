#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace wdx {

// The device pixels to a logical pixel where the painter draws: the device's
// own ratio times the window's zoom, which the painter's transform carries.
qreal drawingRatio(const QPainter& painter);

// Places in twips rarely fall on whole pixels. Snapping them to the device's
// pixel grid keeps pictures and edges sharp at every device pixel ratio.
QRectF snapToDevicePixels(const QPainter& painter, const QRectF& logical);

// Whether two boxes share any area, as QRectF::intersects tells for boxes of
// positive size, but inline: every repainted piece asks it of every control.
inline bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom() &&
           a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0;
}

// A width in logical pixels made a whole number of device pixels, at least
// one, so that a line or a frame is as wide wherever it lies.
qreal snapWidth(const QPainter& painter, qreal width);

// A frame of the given width in logical pixels, drawn just inside the
// rectangle, where it crosses the area being painted. Given a rectangle on
// device pixels, every side is the same whole number of device pixels wide.
void drawPixelFrame(QPainter& painter, const QRectF& rect, qreal width, const QColor& colour,
                    const QRectF& painted);

} // namespace wdx
