#pragma once

#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

class QPainter;

namespace wdx {

// The skeleton kind: the bones of a rat in the running pose.
void drawSkeletonRat(QPainter& painter, const RatLook& look, Stride stride);

} // namespace wdx
