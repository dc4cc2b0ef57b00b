#include "pictures/rats/SkeletonRat.h"

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatExtras.h"
#include "pictures/rats/RatShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace wdx {
namespace {

// At 94 pixels a skeleton reads only if it has few bones, each thick and
// edged in a dark line; fine ribs and beads of vertebrae blur into a scribble.
const QColor kBoneInk(46, 38, 34);
const QColor kHollow(40, 34, 36);
constexpr qreal kBoneEdge = 0.75;

// A bone between two joints: a dark line under a pale one, so the bone keeps
// a crisp edge.
void drawBone(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& bone) {
    painter.setPen(QPen(kBoneInk, width + 2 * kBoneEdge, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(bone, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void drawBone(QPainter& painter, const QPainterPath& along, qreal width, const QColor& bone) {
    painter.strokePath(along, QPen(kBoneInk, width + 2 * kBoneEdge, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(along, QPen(bone, width, Qt::SolidLine, Qt::RoundCap));
}

void drawKnob(QPainter& painter, QPointF at, qreal radius, const QColor& bone) {
    drawInked(painter, ellipseShape(at, {radius, radius}), bone, kBoneInk, kBoneEdge * 0.8);
}

// A leg is two long bones and a short foot, with a knob at the knee. The
// foot stops short of the paw's tip, so in the gathered pose the fore and
// hind feet do not meet and close the legs into a frame; the far legs are
// thinner, so they fall behind the near ones.
void drawLegBones(QPainter& painter, const LegPose& leg, const QColor& bone, qreal thickness) {
    const QPointF foot = leg.ankle + 0.6 * (leg.toe - leg.ankle);
    drawBone(painter, leg.root, leg.knee, 2.3 * thickness, bone);
    drawBone(painter, leg.knee, leg.ankle, 1.9 * thickness, bone);
    drawBone(painter, leg.ankle, foot, 1.5 * thickness, bone);
    drawKnob(painter, leg.knee, 1.5 * thickness, bone);
}

// The tail is one thin bone that tapers to a point, thinner than the spine it
// hangs from, with a notch at two joints: a thick, ringed tail would give the
// skeleton a lizard's outline.
void drawTailBones(QPainter& painter, const RatPose& pose, const QColor& bone) {
    // The tail's root runs into the pelvis, which is drawn over it, so the
    // tail stays joined to the spine in both poses.
    drawBone(painter, pose.haunchCentre, pose.tail[0], 1.6, bone);
    drawInked(painter, taperedCurve(pose.tail, 0.8, 0.35, 12), bone, kBoneInk, kBoneEdge);
    const QPen notch(kBoneInk, 0.6, Qt::SolidLine, Qt::RoundCap);
    for (const qreal t : {0.25, 0.55}) {
        const QPointF at = pointOnCubic(pose.tail, t);
        const QPointF ahead = pointOnCubic(pose.tail, t + 0.02) - at;
        const QPointF across = QPointF(-ahead.y(), ahead.x()) / std::hypot(ahead.x(), ahead.y());
        const qreal half = 0.8 - 0.4 * t;
        painter.setPen(notch);
        painter.drawLine(at - half * across, at + half * across);
    }
}

// A thick spine arches along the back, three ribs hang from its front half,
// and the pelvis sits in the haunch.
void drawTrunk(QPainter& painter, const RatPose& pose, const QColor& bone) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();

    for (const qreal x : {-0.16, 0.16, 0.46}) {
        QPainterPath rib;
        const qreal top = -0.55 * height * std::sqrt(1 - x * x);
        rib.moveTo(x * length, top);
        rib.quadTo((x + 0.24) * length, 0.1 * height, (x - 0.04) * length, 0.74 * height);
        drawBone(painter, torso.map(rib), 1.8, bone);
    }

    const QPainterPath pelvis = ellipseShape(pose.haunchCentre + QPointF(0.5, 0), {6.2, 3.6}, -28);
    drawInked(painter, pelvis, bone, kBoneInk, kBoneEdge);
    painter.fillPath(ellipseShape(pose.haunchCentre + QPointF(1.5, 0.4), {1.8, 1.2}, -28), kHollow);

    QPainterPath spine;
    const qreal rise = 0.58 * height;
    spine.moveTo(-0.98 * length, -0.2 * height);
    spine.cubicTo(-0.5 * length, -rise - 0.5, 0.5 * length, -rise - 0.5, 1.02 * length, -0.25 * height);
    const QPainterPath placedSpine = torso.map(spine);
    drawBone(painter, placedSpine, 2.8, bone);
    const QPen notch(kBoneInk, 0.7, Qt::SolidLine, Qt::RoundCap);
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        const QPointF at = placedSpine.pointAtPercent(t);
        const qreal angle = placedSpine.angleAtPercent(t) * std::numbers::pi / 180;
        const QPointF across(std::sin(angle) * 1.3, std::cos(angle) * 1.3);
        painter.setPen(notch);
        painter.drawLine(at - across, at + across);
    }
}

// The skull in the stretched pose: a cranium that tapers to the snout, over
// a separate lower jaw, with the upper teeth showing in the gap between them.
QPainterPath craniumShape() {
    QPainterPath cranium;
    cranium.moveTo(89.4, 22.0);
    cranium.cubicTo(87.2, 17.6, 80.5, 12.4, 72.6, 12.4);
    cranium.cubicTo(66.4, 12.4, 61.6, 15.0, 60.4, 18.8);
    cranium.cubicTo(59.6, 22.4, 60.8, 25.4, 63.6, 26.4);
    cranium.lineTo(68.0, 24.6);
    cranium.lineTo(88.2, 24.2);
    cranium.quadTo(89.8, 23.4, 89.4, 22.0);
    cranium.closeSubpath();
    return cranium;
}

QPainterPath jawShape() {
    QPainterPath jaw;
    jaw.moveTo(65.0, 26.0);
    jaw.lineTo(68.6, 27.0);
    jaw.lineTo(86.6, 26.8);
    jaw.quadTo(87.6, 27.6, 86.4, 28.6);
    jaw.quadTo(76.0, 30.4, 67.4, 30.0);
    jaw.quadTo(64.2, 29.0, 65.0, 26.0);
    jaw.closeSubpath();
    return jaw;
}

void drawSkull(QPainter& painter, const RatPose& pose, const QColor& bone) {
    const QTransform head = headSpace(pose);
    const QColor shadowedBone = mix(bone, QColor(150, 140, 120), 0.35);
    drawInked(painter, head.map(jawShape()), shadowedBone, kBoneInk, kBoneEdge);
    // The mouth between the jaws is dark, and the upper teeth stand in it, a
    // pixel apart, so they read as teeth and not as a stripe.
    painter.fillPath(head.map(polygonShape({{73.0, 24.2}, {88.0, 24.0}, {86.4, 27.0}, {73.0, 27.2}})),
                     kHollow);
    for (qreal x = 74.2; x < 86.5; x += 2.1)
        painter.fillPath(
            head.map(polygonShape({{x, 24.0}, {x + 1.3, 24.0}, {x + 1.0, 26.4}, {x + 0.3, 26.4}})), bone);
    QLinearGradient shade(0, 12, 0, 26);
    shade.setColorAt(0, bone.lighter(104));
    shade.setColorAt(1, shadowedBone);
    drawInked(painter, head.map(craniumShape()), shade, kBoneInk, kBoneEdge);

    // An empty socket and the nose's notch at the tip.
    drawInked(painter, head.map(ellipseShape(kEyeCentre + QPointF(-0.6, 0.4), {3.0, 3.2}, 10)), kHollow,
              kBoneInk, 0.4);
    painter.fillPath(head.map(polygonShape({{84.4, 19.4}, {88.4, 20.2}, {86.0, 23.2}})), kHollow);
    QPainterPath cheekbone;
    cheekbone.moveTo(70.0, 23.0);
    cheekbone.quadTo(75.0, 23.6, 80.0, 21.8);
    painter.strokePath(head.map(cheekbone), QPen(kBoneInk, 0.6, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

void drawSkeletonRat(QPainter& painter, const RatLook& look, Stride stride) {
    const RatPose& pose = ratPose(stride);
    const QColor bone = look.body.toColor();
    const QColor farBone = mix(bone, QColor(120, 112, 100), 0.45);

    // Gathered, the far legs would cross the near ones into a tangle of
    // sticks, so only the near pair shows, folded under the body.
    if (stride == Stride::Stretched) {
        drawLegBones(painter, pose.farHind, farBone, 0.75);
        drawLegBones(painter, pose.farFore, farBone, 0.75);
    }
    drawTailBones(painter, pose, bone);
    drawTrunk(painter, pose, bone);
    drawExtras(painter, look, pose, ExtraLayer::BehindBody);
    drawSkull(painter, pose, bone);
    drawLegBones(painter, pose.nearFore, bone, 1.0);
    drawLegBones(painter, pose.nearHind, bone, 1.0);
    drawExtras(painter, look, pose, ExtraLayer::Front);
}

} // namespace wdx
