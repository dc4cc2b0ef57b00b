#pragma once

#include "pictures/WindowPictures.h"

#include <QSize>

class QPainter;

namespace wdx {

// Draws one of the window's word pictures ("WINNER:", "WDX", "RACE #", the
// player titles and the "YOUR RAT" / "YOUR BET" captions): white letters on a
// ground of the exact colour of the surface the picture sits on.
void drawCaption(QPainter& painter, WindowPicture which, QSize size);

} // namespace wdx
