#pragma once

#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RatPose.h"

#include <QBrush>
#include <QColor>

#include <optional>

namespace wdx {

// Shaded is the running frames' full finish. Flat is the portraits' placeholder:
// the same drawing in a handful of plain colours, with no shading or fine detail.
enum class Finish { Shaded, Flat };

// The colours of one kind, worked out once from its look.
struct RatColours {
    QColor fur;
    QColor farFur; // legs on the far side, a shade darker
    QColor ink;
    QColor belly;
    QColor tail; // also the paws
    QColor farTail;
    QColor tailInk;
    QColor ears;
    QColor eyes;
    std::optional<QColor> rim; // the near parts' rim light
    std::optional<QColor> farRim;
};

RatColours ratColours(const RatLook& look, Finish finish);

// The fur of the body and head: lit from above, with a paler belly. The plated
// rat gets a polished-metal band instead.
QBrush furBrush(const RatColours& colours, const RatLook& look, const RatPose& pose, Finish finish);

} // namespace wdx
