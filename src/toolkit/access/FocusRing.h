#pragma once

#include <QRectF>

class QPainter;

namespace wdx {

class Control;

// The ring drawn round the control that has the keyboard focus: the box it is
// drawn round, what it covers of the layout (logical pixels) and how it is
// drawn round that box.
QRectF focusRingBox(const Control& control);
QRectF focusRingArea(const QRectF& box);
void paintFocusRing(QPainter& painter, const QRectF& box);

} // namespace wdx
