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

// A frame of the given width in logical pixels, drawn just inside the rectangle.
void drawPixelFrame(QPainter& painter, const QRectF& rect, qreal width, const QColor& colour);

} // namespace wdx
