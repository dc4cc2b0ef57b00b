#pragma once

#include <QRectF>

class QPainter;

namespace wdx {

// The ring drawn round the control that has the keyboard focus: what it covers
// of the layout (logical pixels) and how it is drawn round a control's box.
QRectF focusRingArea(const QRectF& box);
void paintFocusRing(QPainter& painter, const QRectF& box);

} // namespace wdx
