#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <array>

namespace wdx {

// The two poses of a running rat. Shown in turn every 200 ms they make a gallop:
// full stretch with the legs flung forward and back, then gathered with all four
// paws drawn in under a raised, arched back.
enum class Stride { Stretched, Gathered };

// How a kind runs. Most gallop; the corpse gathers with a higher hunch and its
// legs kept under it, since a green body with the gallop's knees jutting out
// beside the thigh reads as a frog.
enum class Gait { Gallop, Hunch };

// A cubic curve: start, two handles, end.
using Cubic = std::array<QPointF, 4>;

// One leg from where it leaves the body to the tip of the paw.
struct LegPose {
    QPointF root;  // hip or shoulder, hidden inside the body
    QPointF knee;  // knee or elbow
    QPointF ankle; // heel or wrist
    QPointF toe;
};

// Where the parts of a full-size rat stand in the 94 x 43 frame. The head is
// drawn once, in the stretched pose, and moved into place by headShift and
// headTilt about the neck.
struct RatPose {
    QPointF torsoCentre;
    QSizeF torsoRadii;
    qreal torsoTilt; // degrees, clockwise: a positive tilt drops the shoulders
    QPointF haunchCentre;
    QSizeF haunchRadii;
    QPointF chestCentre;
    QSizeF chestRadii;
    QPointF headShift;
    qreal headTilt;
    LegPose nearFore;
    LegPose farFore;
    LegPose nearHind;
    LegPose farHind;
    Cubic tail;
};

const RatPose& ratPose(Stride stride, Gait gait = Gait::Gallop);

// The turning point of the head, at the nape, in the stretched pose.
inline constexpr QPointF kNeckPivot{63, 21};

// Maps the head as drawn in the stretched pose onto the pose's head.
QTransform headSpace(const RatPose& pose);

// Maps a frame centred on the torso, x along its length, onto the picture.
QTransform torsoSpace(const RatPose& pose);

} // namespace wdx
