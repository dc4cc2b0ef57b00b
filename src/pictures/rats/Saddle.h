#pragma once

#include "pictures/rats/RatColours.h"

class QPainter;

namespace wdx {

// The racing saddle: a shallow cloth in the kind's colour that follows the
// back, with a pale hem, a low seat shaped into its top and, while the legs
// reach out, a girth round the belly in the rat's own fur. It is the biggest
// patch of colour on a rat, so it is what tells the kinds apart in the small
// portraits.
void drawSaddle(QPainter& painter, const QColor& cloth, const RatColours& colours, const RatPose& pose,
                Stride stride, Finish finish);

} // namespace wdx
