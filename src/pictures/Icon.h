#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace wdx {

// The game's icon: a gold post horn on a transparent ground, used by every window.
void drawPostHorn(QPainter& painter, const QRectF& area);
QIcon appIcon();
// The icon at one size only, cheap enough to draw before the first window shows.
QIcon startUpIcon();

} // namespace wdx
