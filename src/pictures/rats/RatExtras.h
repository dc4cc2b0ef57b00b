#pragma once

#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

class QPainter;

namespace wdx {

// Where in the drawing of a rat an extra goes: a glow lies under everything,
// a crest grows out from behind the skull, armour, spikes and patches lie on the fur,
// a steel snout lies under the eye, and crowns and goggles sit on top.
enum class ExtraLayer { Halo, BehindBody, OnBody, OnHead, Front };

// Draws those of the look's extras that belong to the layer.
void drawExtras(QPainter& painter, const RatLook& look, const RatPose& pose, ExtraLayer layer);

} // namespace wdx
