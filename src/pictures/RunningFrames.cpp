/*
 * Turns a frame name into a rat's look and stride, then hands both to the drawing function for its
 * build. Small rats are drawn through a scaled painter, whose state is restored afterwards. The
 * placeholder uses the same lookup but calls drawRat() directly with a flat finish.
 */
#include "pictures/RunningFrames.h"

#include "pictures/rats/RatBody.h"
#include "pictures/rats/RatLooks.h"
#include "pictures/rats/RocketCar.h"
#include "pictures/rats/SkeletonRat.h"

#include <QPainter>

#include <optional>

namespace wdx {
namespace {

struct RatFrame {
    const RatLook* look;
    Stride stride;
};

// The first name is tested first, so a look that names one frame twice is drawn stretched.
std::optional<RatFrame> findRatFrame(std::string_view name) {
    for (const RatLook& look : kRatLooks) {
        if (look.firstFrame == name)
            return RatFrame{&look, Stride::Stretched};
        if (look.secondFrame == name)
            return RatFrame{&look, Stride::Gathered};
    }
    return std::nullopt;
}

// The small kinds keep their paws on the same ground line as the others.
constexpr QPointF kGroundCentre{47, 41};
// Scaling about the ground centre leaves y = 41 in place, while y = 1 moves to 41 - 0.8 * 40 = 9.
constexpr qreal kSmallScale = 0.8;

void drawKind(QPainter& painter, const RatLook& look, Stride stride) {
    switch (look.build) {
    case RatBuild::Furry:
    case RatBuild::Plated:
        drawRat(painter, look, stride);
        return;
    case RatBuild::Bones:
        drawSkeletonRat(painter, look, stride);
        return;
    case RatBuild::Silhouette:
        drawShadowRat(painter, look, stride);
        return;
    case RatBuild::RocketCar:
        drawRocketCar(painter, look, stride);
        return;
    // A blank look leaves just the white ground.
    case RatBuild::Blank:
        return;
    }
}

} // namespace

void drawRunningFrame(QPainter& painter, std::string_view name) {
    // Filled before the lookup and the scaling, so an unknown name still gives a white picture and
    // a small rat's ground covers the full area.
    painter.fillRect(QRect(QPoint(0, 0), kRunningFrameSize), Qt::white);
    const std::optional<RatFrame> frame = findRatFrame(name);
    if (!frame)
        return;
    painter.save();
    if (frame->look->size == RatSize::Small) {
        painter.translate(kGroundCentre);
        painter.scale(kSmallScale, kSmallScale);
        painter.translate(-kGroundCentre);
    }
    drawKind(painter, *frame->look, frame->stride);
    painter.restore();
}

void drawPlaceholderPortrait(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), kRunningFrameSize), Qt::white);
    // The result is used unchecked, so r7a must remain a frame name in kRatLooks.
    const std::optional<RatFrame> model = findRatFrame("r7a");
    drawRat(painter, *model->look, model->stride, Finish::Flat);
}

} // namespace wdx
