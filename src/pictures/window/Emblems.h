#pragma once

#include <QRectF>

class QPainter;

namespace wdx {

// The window's pictures that are more than a word on a ground, each drawn to
// fill `area`.
void drawWinnerMarker(QPainter& painter, const QRectF& area);
void drawExitButton(QPainter& painter, const QRectF& area);
void drawProductLogo(QPainter& painter, const QRectF& area);
void drawTrackBanner(QPainter& painter, const QRectF& area);

} // namespace wdx
