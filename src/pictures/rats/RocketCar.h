#pragma once

#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

class QPainter;

namespace wdx {

// The rocket kind: a rat at the wheel of a small rocket car. The car does not
// gallop; only its two flame jets change from one frame to the other.
void drawRocketCar(QPainter& painter, const RatLook& look, Stride stride);

} // namespace wdx
