#include "pictures/rats/Saddle.h"

#include "pictures/rats/InkedShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// Where the saddle lies along the back, in units of the torso's length from
// its centre: the cloth long, the seat a little shorter.
constexpr qreal kClothRear = -0.46;
constexpr qreal kClothFront = 0.36;
constexpr qreal kSeatRear = -0.34;
constexpr qreal kSeatFront = 0.24;
// How far the cloth flares out at its hem, in torso lengths, and where its
// hem lies, in torso heights below the centre line: at the corners and at
// its lowest.
constexpr qreal kClothFlare = 0.05;
constexpr qreal kHemCorner = -0.28;
constexpr qreal kHemLowest = -0.02;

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

// The cloth: it follows the arch of the back and falls down the flank,
// flaring a little towards a hem that curves with the belly, as cloth laid
// over a round body does.
QPainterPath clothShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QPointF frontHem((kClothFront + kClothFlare) * length, kHemCorner * height);
    const QPointF rearHem((kClothRear - kClothFlare) * length, kHemCorner * height);
    QPainterPath cloth;
    cloth.moveTo(onBack(pose, kClothRear * length, 0.6));
    alongBack(cloth, pose, kClothRear, kClothFront, 0.6);
    cloth.quadTo(QPointF((kClothFront + 0.03) * length, -0.4 * height), frontHem + QPointF(-0.6, -1.4));
    cloth.quadTo(frontHem, frontHem + QPointF(-1.6, 0.4));
    cloth.quadTo(QPointF((kClothFront + kClothRear) / 2 * length, (2 * kHemLowest - kHemCorner) * height),
                 rearHem + QPointF(1.6, 0.4));
    cloth.quadTo(rearHem, rearHem + QPointF(0.6, -1.4));
    cloth.quadTo(QPointF((kClothRear - 0.03) * length, -0.4 * height),
                 onBack(pose, kClothRear * length, 0.6));
    cloth.closeSubpath();
    return cloth;
}

// The seat: a cantle rising at the back, a dip to sit in and a lower pommel
// at the front, so the saddle's outline on the back reads as a saddle.
QPainterPath seatShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const QPointF rear = onBack(pose, kSeatRear * length, 0);
    const QPointF front = onBack(pose, kSeatFront * length, 0);
    const QPointF cantle = onBack(pose, (kSeatRear - 0.04) * length, 2.5);
    const QPointF dip = onBack(pose, -0.08 * length, 0.9);
    const QPointF pommel = onBack(pose, (kSeatFront + 0.01) * length, 1.7);
    QPainterPath seat;
    seat.moveTo(rear);
    seat.quadTo(rear + QPointF(-0.8, -1.2), cantle);
    seat.quadTo(dip + QPointF(-0.3 * length, 0), dip);
    seat.quadTo(dip + QPointF(0.22 * length, 0), pommel);
    seat.quadTo(pommel + QPointF(0.8, 0.6), front);
    alongBack(seat, pose, kSeatFront, kSeatRear, -1.0);
    seat.closeSubpath();
    return seat;
}

// The girth strap runs from under the front of the cloth down the flank, just
// behind the forelegs as on a horse, and round under the belly: its end follows
// the belly's outline and stands a little proud of it.
QPainterPath strapShape(const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    QPainterPath band;
    band.addPolygon(QPolygonF({QPointF(0.1 * length, -0.5 * height), QPointF(0.24 * length, -0.5 * height),
                               QPointF(0.34 * length, height + 2), QPointF(0.2 * length, height + 2)}));
    band.closeSubpath();
    QPainterPath belly;
    belly.addEllipse(QPointF(0, 0), length + 0.6, height + 0.6);
    return clippedTo(band, belly);
}

} // namespace

void drawSaddle(QPainter& painter, const QColor& cloth, const RatPose& pose, Finish finish) {
    const QTransform torso = torsoSpace(pose);
    const QColor ink = inkFor(cloth);
    const bool shaded = finish == Finish::Shaded;

    const QColor leather = shaded ? mix(cloth, QColor(30, 20, 16), 0.55) : ink;
    drawInked(painter, torso.map(strapShape(pose)), leather, inkFor(leather), shaded ? 0.5 : 0);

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

    const QColor seat = shaded ? mix(cloth, QColor(16, 12, 18), 0.45) : mix(cloth, ink, 0.5);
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
    gleam.moveTo(onBack(pose, (kSeatRear - 0.02) * length, 2.2));
    gleam.quadTo(onBack(pose, -0.2 * length, 1.6), onBack(pose, -0.1 * length, 1.0));
    painter.strokePath(torso.map(gleam), QPen(QColor(255, 255, 255, 110), 0.6, Qt::SolidLine, Qt::RoundCap));
}

} // namespace wdx
