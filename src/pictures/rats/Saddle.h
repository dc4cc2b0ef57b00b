#pragma once

#include "pictures/rats/RatColours.h"

class QPainter;

namespace wdx {

// The racing saddle: a cloth in the kind's colour draped over the middle of the
// back, a low seat lying on it and a girth strap round the belly. It is the
// biggest patch of colour on a rat, so it is what tells the kinds apart in the
// small portraits.
void drawSaddle(QPainter& painter, const QColor& cloth, const RatPose& pose, Finish finish);

} // namespace wdx
