#pragma once

#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

class QPainter;

namespace wdx {

// The rocket kind: a rat at the wheel of a small rocket car. The car does not
// gallop: from one frame to the other its flame jets roar and sputter, its
// beacon flashes and its wheels turn, while the car and driver stay put.
void drawRocketCar(QPainter& painter, const RatLook& look, Stride stride);

} // namespace wdx
