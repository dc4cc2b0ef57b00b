#pragma once

#include <QtGlobal>

namespace wdx {

// Draws the pictures that play is sure to show but start-up does not: the
// buttons' other looks and the winner's marker.
void drawPicturesAhead(qreal devicePixelRatio);

} // namespace wdx
