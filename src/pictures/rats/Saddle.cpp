#include "pictures/rats/Saddle.h"

#include "pictures/rats/InkedShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// Where the saddle lies along the back, in units of the torso's length from
// its centre: the cloth long, the seat shorter and lying on the cloth.
constexpr qreal kClothRear = -0.54;
constexpr qreal kClothFront = 0.4;
constexpr qreal kSeatRear = -0.3;
constexpr qreal kSeatFront = 0.16;
// How far the cloth flares out at its hem, in torso lengths, and where its
// hem lies, in torso heights below the centre line: at the corners and at
// its lowest. The cloth reaches well down the flank, since its colour is what
// tells most kinds apart.
constexpr qreal kClothFlare = 0.05;
constexpr qreal kHemCorner = 0.02;
constexpr qreal kHemLowest = 0.4;

// The torso's outline grown by `lift`, above the point `x` along it: the
// line a thing of that thickness follows when it lies on the back.
QPointF onBack(const RatPose& pose, qreal x, qreal lift) {
    const qreal length = pose.torsoRadii.width() + lift;
    const qreal height = pose.torsoRadii.height() + lift;
    const qreal along = std::clamp(x / length, -1.0, 1.0);
    return {x, -height * std::sqrt(1 - along * along)};
}

// Follows the back from `from` to `to` (in torso lengths), `lift` above the fur.
void alongBack(QPainterPath& path, const RatPose& pose, qreal from, qreal to, qreal lift) {
    constexpr int kSteps = 8;
    const qreal length = pose.torsoRadii.width();
    for (int i = 0; i <= kSteps; ++i)
        path.lineTo(onBack(pose, (from + (to - from) * i / kSteps) * length, lift));
}

// The cloth: it lies on the arch of the back and falls down the flank,
// flaring a little towards a hem that curves with the belly, as cloth laid
// over a round body does.
QPainterPath clothShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QPointF frontHem((kClothFront + kClothFlare) * length, kHemCorner * height);
    const QPointF rearHem((kClothRear - kClothFlare) * length, kHemCorner * height);
    QPainterPath cloth;
    cloth.moveTo(onBack(pose, kClothRear * length, 0.4));
    alongBack(cloth, pose, kClothRear, kClothFront, 0.4);
    cloth.quadTo(QPointF((kClothFront + 0.04) * length, -0.4 * height), frontHem + QPointF(-0.4, -1.2));
    cloth.quadTo(frontHem + QPointF(0, 1.2), frontHem + QPointF(-2.4, 1.6));
    cloth.quadTo(QPointF((kClothFront + kClothRear) / 2 * length, (2 * kHemLowest - kHemCorner) * height),
                 rearHem + QPointF(2.4, 1.6));
    cloth.quadTo(rearHem + QPointF(0, 1.2), rearHem + QPointF(0.4, -1.2));
    cloth.quadTo(QPointF((kClothRear - 0.04) * length, -0.4 * height),
                 onBack(pose, kClothRear * length, 0.4));
    cloth.closeSubpath();
    return cloth;
}

// The seat: a low crescent on the cloth, its cantle at the back a little
// higher than its pommel, so it reads as a saddle without standing up off
// the rat's back.
QPainterPath seatShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    QPainterPath seat;
    seat.moveTo(onBack(pose, kSeatRear * length, -2.0));
    seat.quadTo(onBack(pose, (kSeatRear - 0.05) * length, 0.4),
                onBack(pose, (kSeatRear + 0.02) * length, 1.1));
    seat.quadTo(onBack(pose, -0.08 * length, 0.1), onBack(pose, kSeatFront * length, 0.8));
    seat.quadTo(onBack(pose, (kSeatFront + 0.04) * length, -0.4), onBack(pose, kSeatFront * length, -1.8));
    alongBack(seat, pose, kSeatFront, kSeatRear, -2.0);
    seat.closeSubpath();
    return seat;
}

// The girth strap runs from the cloth's hem down the flank, just behind the
// forelegs as on a horse, and ends a little inside the belly's outline, so it
// reads as a strap round the body and not as something hanging off it.
QPainterPath strapShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    QPainterPath band;
    band.addPolygon(QPolygonF({QPointF(0.12 * length, 0), QPointF(0.22 * length, 0),
                               QPointF(0.27 * length, height), QPointF(0.17 * length, height)}));
    band.closeSubpath();
    QPainterPath belly;
    belly.addEllipse(QPointF(0, 0), length - 0.9, height - 0.9);
    return clippedTo(band, belly);
}

} // namespace

void drawSaddle(QPainter& painter, const QColor& cloth, const RatPose& pose, Finish finish) {
    const QTransform torso = torsoSpace(pose);
    const QColor ink = inkFor(cloth);
    const bool shaded = finish == Finish::Shaded;

    const QColor leather = shaded ? mix(cloth, QColor(30, 20, 16), 0.4) : ink;
    drawInked(painter, torso.map(strapShape(pose)), leather, inkFor(leather), shaded ? 0.45 : 0);

    const QPainterPath clothOutline = torso.map(clothShape(pose));
    QBrush clothBrush(cloth);
    if (shaded) {
        const QRectF box = clothOutline.boundingRect();
        QLinearGradient fold(box.topLeft(), box.bottomLeft());
        fold.setColorAt(0, mix(cloth, Qt::white, 0.22));
        fold.setColorAt(0.55, cloth);
        fold.setColorAt(1, mix(cloth, Qt::black, 0.2));
        clothBrush = fold;
    }
    drawInked(painter, clothOutline, clothBrush, ink, 0.8);

    const QColor seat = shaded ? mix(cloth, QColor(16, 12, 18), 0.38) : mix(cloth, ink, 0.5);
    drawInked(painter, torso.map(seatShape(pose)), seat, ink, 0.7);
    if (!shaded)
        return;

    // A pale trim stitched a little inside the hem, and a gleam on the
    // seat's cantle.
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    QPainterPath trim;
    trim.moveTo((kClothFront + kClothFlare - 0.07) * length, (kHemCorner - 0.08) * height);
    trim.quadTo((kClothFront + kClothRear) / 2 * length, (2 * kHemLowest - kHemCorner - 0.22) * height,
                (kClothRear - kClothFlare + 0.07) * length, (kHemCorner - 0.08) * height);
    painter.strokePath(torso.map(trim), QPen(mix(cloth, Qt::white, 0.6), 0.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath gleam;
    gleam.moveTo(onBack(pose, (kSeatRear + 0.03) * length, 0.3));
    gleam.quadTo(onBack(pose, -0.2 * length, -0.4), onBack(pose, -0.08 * length, -0.6));
    painter.strokePath(torso.map(gleam), QPen(QColor(255, 255, 255, 110), 0.6, Qt::SolidLine, Qt::RoundCap));
}

} // namespace wdx
