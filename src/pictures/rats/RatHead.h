#pragma once

#include "pictures/rats/RatColours.h"

class QPainter;

namespace wdx {

// The details of the head, drawn over the head's fur.
void drawEar(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
             Finish finish);
void drawEye(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
             Finish finish);
void drawSnout(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
               Finish finish);

} // namespace wdx
