#pragma once

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

namespace wdx {

// The outlines of a rat's parts in a pose. A furry rat is all curves; the
// plated one is built of the same parts cut into flat facets and rods.

enum class Limb { Fore, Hind };

// Marks on the head as drawn in the stretched pose (map them with headSpace).
inline constexpr QPointF kEyeCentre{77.5, 18.6};
inline constexpr QPointF kNoseTip{89.6, 23.2};

QPainterPath torsoShape(const RatPose& pose, RatBuild build);
QPainterPath haunchShape(const RatPose& pose, RatBuild build);
QPainterPath chestShape(const RatPose& pose, RatBuild build);
QPainterPath headShape(const RatPose& pose, RatBuild build);
QPainterPath earShape(const RatPose& pose, RatBuild build);
QPainterPath innerEarShape(const RatPose& pose, RatBuild build);

// Torso, haunch, chest and head: the parts that share the fur.
Pieces bodyPieces(const RatPose& pose, RatBuild build);

// A leg without its paw, and the paw, which is drawn in the tail's colour.
Pieces legShape(const LegPose& leg, Limb limb, RatBuild build);
QPainterPath pawShape(const LegPose& leg, Limb limb, RatBuild build);

Pieces tailShape(const RatPose& pose, RatBuild build);

// Every part of the rat, for its glow or its shadow.
Pieces silhouettePieces(const RatPose& pose, RatBuild build);

} // namespace wdx
