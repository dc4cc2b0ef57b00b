#include "pictures/rats/Saddle.h"

#include "pictures/rats/InkedShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// Where the cloth lies along the back, in torso lengths from its centre, and
// how deep it reaches down the flank, in torso heights: a third of the body's
// depth, so that it reads as a cloth laid over the back and not as a bucket
// hung on it.
constexpr qreal kClothRear = -0.66;
constexpr qreal kClothFront = 0.48;
constexpr qreal kClothDepth = 0.66;
// The pale hem along the cloth's foot, in logical pixels.
constexpr qreal kHemWidth = 1.5;
// The seat lies on the cloth, shorter than it; its cantle at the back stands
// highest, its pommel in front a little lower, and it dips between them: the
// outline of a saddle. Heights are logical pixels above the back.
constexpr qreal kSeatRear = -0.5;
constexpr qreal kSeatFront = 0.26;
constexpr qreal kCantle = 2.8;
constexpr qreal kPommel = 1.7;
constexpr qreal kDip = 0.7;
constexpr qreal kSeatFoot = -1.6;
// The lightness above which fur counts as white.
constexpr qreal kWhiteLightness = 0.92;

// The torso's outline grown by `lift` (shrunk, where it is negative), above
// the point `x` along it: the line a thing of that thickness follows when it
// lies on the back.
QPointF onBack(const RatPose& pose, qreal x, qreal lift) {
    const qreal length = pose.torsoRadii.width() + lift;
    const qreal height = pose.torsoRadii.height() + lift;
    const qreal along = std::clamp(x / length, -1.0, 1.0);
    return {x, -height * std::sqrt(1 - along * along)};
}

// Follows the back from `from` to `to` (logical pixels along the torso),
// `lift` above the fur.
void alongBack(QPainterPath& path, const RatPose& pose, qreal from, qreal to, qreal lift) {
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i)
        path.lineTo(onBack(pose, from + (to - from) * i / kSteps, lift));
}

// The cloth, `depth` logical pixels deep: it lies close on the back and its
// foot runs along the back's curve, its corners rounded.
QPainterPath clothShape(const RatPose& pose, qreal depth) {
    constexpr qreal kCorner = 1.6;
    const qreal rear = kClothRear * pose.torsoRadii.width();
    const qreal front = kClothFront * pose.torsoRadii.width();
    QPainterPath cloth;
    cloth.moveTo(onBack(pose, rear + kCorner, 0.4));
    alongBack(cloth, pose, rear + kCorner, front - kCorner, 0.4);
    cloth.quadTo(onBack(pose, front, 0.4), onBack(pose, front, 0.4 - kCorner));
    cloth.lineTo(onBack(pose, front, -depth + kCorner));
    cloth.quadTo(onBack(pose, front, -depth), onBack(pose, front - kCorner, -depth));
    alongBack(cloth, pose, front - kCorner, rear + kCorner, -depth);
    cloth.quadTo(onBack(pose, rear, -depth), onBack(pose, rear, -depth + kCorner));
    cloth.lineTo(onBack(pose, rear, 0.4 - kCorner));
    cloth.quadTo(onBack(pose, rear, 0.4), onBack(pose, rear + kCorner, 0.4));
    cloth.closeSubpath();
    return cloth;
}

QPainterPath seatShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal rear = kSeatRear * length;
    const qreal front = kSeatFront * length;
    const qreal span = front - rear;
    QPainterPath seat;
    seat.moveTo(onBack(pose, rear, kSeatFoot));
    seat.quadTo(onBack(pose, rear - 0.8, kCantle), onBack(pose, rear + 1.2, kCantle));
    seat.cubicTo(onBack(pose, rear + 0.3 * span, kCantle - 0.4), onBack(pose, rear + 0.35 * span, kDip),
                 onBack(pose, rear + 0.6 * span, kDip));
    seat.quadTo(onBack(pose, front - 1.2, kDip), onBack(pose, front - 0.6, kPommel));
    seat.quadTo(onBack(pose, front + 0.6, kPommel), onBack(pose, front, kSeatFoot));
    alongBack(seat, pose, front, rear, kSeatFoot);
    seat.closeSubpath();
    return seat;
}

// The girth runs down the flank from the cloth to the belly, just behind the
// forelegs as on a horse, and ends a little inside the belly's outline, so it
// reads as a strap round the body and not as something hanging off it.
QPainterPath girthShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QPainterPath band =
        polygonShape({QPointF(0.12 * length, -0.5 * height), QPointF(0.22 * length, -0.5 * height),
                      QPointF(0.27 * length, height), QPointF(0.17 * length, height)});
    QPainterPath belly;
    belly.addEllipse(QPointF(0, 0), length - 0.9, height - 0.9);
    return clippedTo(band, belly);
}

} // namespace

void drawSaddle(QPainter& painter, const QColor& cloth, const RatColours& colours, const RatPose& pose,
                Stride stride, Finish finish) {
    const QTransform torso = torsoSpace(pose);
    const QColor ink = inkFor(cloth);
    const bool shaded = finish == Finish::Shaded;
    const qreal depth = kClothDepth * pose.torsoRadii.height();

    // Where the paws gather under the belly a girth would only be one more
    // stick among the legs, so it is left out there. On white fur any shade
    // of grey makes it a peg stuck into the belly, so there it keeps the fur's
    // own colour and only a faint edge.
    if (stride == Stride::Stretched) {
        const bool white = colours.fur.lightnessF() > kWhiteLightness;
        const QColor girth = shaded && !white ? mix(colours.fur, colours.ink, 0.22) : colours.fur;
        const QColor edge = white ? mix(colours.ink, colours.fur, 0.55) : colours.ink;
        drawInked(painter, torso.map(girthShape(pose)), girth, edge, 0.5);
    }

    const QPainterPath outline = torso.map(clothShape(pose, depth));
    const qreal top = -pose.torsoRadii.height() - kCantle;
    const qreal bottom = -pose.torsoRadii.height() + depth;
    QBrush clothBrush(cloth);
    if (shaded) {
        QLinearGradient fold(0, top, 0, bottom);
        fold.setColorAt(0, mix(cloth, Qt::white, 0.1));
        fold.setColorAt(0.5, cloth);
        fold.setColorAt(1, mix(cloth, Qt::black, 0.12));
        clothBrush = fold;
        clothBrush.setTransform(torso);
    }
    drawInked(painter, outline, clothBrush, ink, 0.8);

    // The hem is the foot of the cloth, paler, inside its outline.
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    const QPainterPath above = torso.map(clothShape(pose, depth - kHemWidth));
    painter.fillPath(outline.subtracted(above), mix(cloth, Qt::white, 0.5));
    painter.restore();

    // The seat is the cloth's own colour, lit along its top, so the saddle
    // has no dark band across it.
    const QPainterPath seat = torso.map(seatShape(pose));
    QBrush seatBrush(cloth);
    if (shaded) {
        QLinearGradient lit(0, top, 0, -pose.torsoRadii.height() + 1);
        lit.setColorAt(0, mix(cloth, Qt::white, 0.35));
        lit.setColorAt(1, cloth);
        seatBrush = lit;
        seatBrush.setTransform(torso);
    }
    drawInked(painter, seat, seatBrush, ink, 0.7);
}

} // namespace wdx
