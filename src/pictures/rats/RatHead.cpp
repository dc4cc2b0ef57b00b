/*
 * Paints the ear, eye and snout on top of a body that is already filled. The eye and snout are
 * laid out in the head's own coordinates and mapped through the pose, so they follow the head from
 * frame to frame. The flat finish drops the finer details, such as blush, glint, brow and
 * whiskers. Later fills cover earlier ones, so the order of painting matters.
 */
#include "pictures/rats/RatHead.h"

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatShapes.h"

#include <QPainter>

namespace wdx {
namespace {

constexpr QSizeF kEyeRadii{2.0, 2.25};

// Light eyes need a rim and a pupil to read as eyes at all; dark ones only a
// glint.
bool isPale(const QColor& eye) { return eye.lightnessF() > 0.6; }

// The points are mapped instead of the painter, so the pen keeps its width whatever headSpace
// does. The pen set here stays on the painter after the call.
void drawWhiskers(QPainter& painter, const QTransform& head, const QColor& ink) {
    constexpr QPointF kRoot{85.0, 23.6};
    constexpr std::array<QPointF, 3> kTips{{{92.2, 20.8}, {92.4, 24.2}, {91.4, 27.2}}};
    QColor whisker = ink;
    whisker.setAlphaF(0.7f);
    painter.setPen(QPen(whisker, 0.45, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& tip : kTips)
        painter.drawLine(head.map(kRoot), head.map(tip));
}

} // namespace

void drawEar(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
             Finish finish) {
    const QColor outer = finish == Finish::Flat ? colours.fur : mix(colours.fur, colours.ink, 0.12);
    const QPainterPath ear = earShape(pose, look.build);
    drawInked(painter, ear, outer, colours.ink);
    if (colours.rim)
        drawRim(painter, {ear}, *colours.rim);
    // Filled last, so the inner ear covers any rim light that reaches into it.
    painter.fillPath(innerEarShape(pose, look.build), colours.ears);
}

void drawEye(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
             Finish finish) {
    const QTransform head = headSpace(pose);
    const QPointF centre = head.map(kEyeCentre);
    const QPainterPath eye = head.map(ellipseShape(kEyeCentre, kEyeRadii, 10));
    if (finish == Finish::Flat) {
        painter.fillPath(eye, colours.ink);
        return;
    }
    // Lightness is the mean of the largest and smallest channel, so pure yellow scores 0.5 and
    // counts as dark, while 255, 200, 200 scores about 0.89 and gets the rim and pupil.
    if (isPale(colours.eyes)) {
        drawInked(painter, eye, colours.eyes, colours.ink, 0.45);
        painter.fillPath(ellipseShape(centre + QPointF(0.55, 0.1), {0.95, 1.2}), QColor(24, 20, 28));
    } else {
        painter.fillPath(eye, colours.eyes);
    }
    // A red eye burns from a white-hot centre; the others catch the light.
    const bool burning = look.extras.has(Extra::GlowingEye);
    // The offset is added after mapping, so the glint stays up and to the right of the centre
    // however the head tilts.
    painter.fillPath(ellipseShape(centre + QPointF(0.6, -0.7), {0.75, 0.75}),
                     burning ? QColor(255, 236, 180) : QColor(Qt::white));

    // A short brow slanting to the nose gives the racer its keen look.
    QPainterPath brow;
    brow.moveTo(75.0, 15.7);
    brow.quadTo(77.6, 15.3, 80.2, 16.6);
    painter.strokePath(head.map(brow), QPen(colours.ink, 0.6, Qt::SolidLine, Qt::RoundCap));
}

void drawSnout(QPainter& painter, const RatLook& look, const RatPose& pose, const RatColours& colours,
               Finish finish) {
    const QTransform head = headSpace(pose);
    if (finish == Finish::Shaded && look.build == RatBuild::Furry) {
        QColor blush(240, 120, 130);
        blush.setAlphaF(0.28f);
        painter.fillPath(head.map(ellipseShape({80.6, 24.2}, {2.6, 1.5}, -10)), blush);
    }
    const QColor nose = finish == Finish::Flat ? colours.ink : mix(colours.tail, colours.tailInk, 0.45);
    painter.fillPath(head.map(ellipseShape(kNoseTip + QPointF(-0.3, 0.1), {1.35, 1.2})), nose);

    QPainterPath mouth;
    mouth.moveTo(87.4, 25.8);
    mouth.quadTo(85.6, 26.8, 83.4, 26.6);
    painter.strokePath(head.map(mouth), QPen(colours.ink, 0.55, Qt::SolidLine, Qt::RoundCap));
    if (finish == Finish::Shaded)
        drawWhiskers(painter, head, colours.ink);
}

} // namespace wdx
