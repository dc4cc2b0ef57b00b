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

// A leg is two long bones and a foot, with a knob at the knee.
void drawLegBones(QPainter& painter, const LegPose& leg, const QColor& bone) {
    drawBone(painter, leg.root, leg.knee, 2.3, bone);
    drawBone(painter, leg.knee, leg.ankle, 1.9, bone);
    drawBone(painter, leg.ankle, leg.toe, 1.5, bone);
    drawKnob(painter, leg.knee, 1.5, bone);
}

// The tail is one tapering bone, with notches at a few joints so it still
// reads as vertebrae.
void drawTailBones(QPainter& painter, const RatPose& pose, const QColor& bone) {
    drawInked(painter, taperedCurve(pose.tail, 1.6, 0.8, 12), bone, kBoneInk, kBoneEdge);
    const QPen notch(kBoneInk, 0.7, Qt::SolidLine, Qt::RoundCap);
    for (const qreal t : {0.2, 0.4, 0.6, 0.8}) {
        const QPointF at = pointOnCubic(pose.tail, t);
        const QPointF ahead = pointOnCubic(pose.tail, t + 0.02) - at;
        const QPointF across = QPointF(-ahead.y(), ahead.x()) / std::hypot(ahead.x(), ahead.y());
        const qreal half = 1.6 - 0.8 * t;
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
    drawBone(painter, placedSpine, 2.6, bone);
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

void drawSkull(QPainter& painter, const RatPose& pose, const QColor& bone) {
    const QTransform head = headSpace(pose);
    QLinearGradient shade(0, 12, 0, 31);
    shade.setColorAt(0, bone.lighter(106));
    shade.setColorAt(1, mix(bone, QColor(150, 140, 120), 0.5));
    drawInked(painter, headShape(pose, RatBuild::Bones), shade, kBoneInk);

    painter.fillPath(head.map(ellipseShape(kEyeCentre + QPointF(-0.3, 0.2), {2.7, 2.9}, 10)), kHollow);
    painter.fillPath(head.map(ellipseShape(kEyeCentre + QPointF(0.5, -0.6), {0.6, 0.6})), Qt::white);
    painter.fillPath(head.map(ellipseShape({87.2, 22.4}, {1.1, 0.7}, -30)), kHollow);

    QPainterPath jaw;
    jaw.moveTo(65.5, 26.0);
    jaw.quadTo(76.0, 27.2, 87.6, 25.4);
    QPainterPath cheek;
    cheek.moveTo(70.0, 22.6);
    cheek.quadTo(75.0, 23.8, 80.5, 21.6);
    QPainterPath teeth;
    for (qreal x = 79.0; x <= 86.0; x += 1.4) {
        const qreal y = 26.6 - (x - 76.0) * 0.14;
        teeth.moveTo(x, y - 1.1);
        teeth.lineTo(x, y + 1.1);
    }
    const QPen line(kBoneInk, 0.6, Qt::SolidLine, Qt::RoundCap);
    painter.strokePath(head.map(jaw), line);
    painter.strokePath(head.map(cheek), line);
    painter.strokePath(head.map(teeth), QPen(kBoneInk, 0.45));
}

} // namespace

void drawSkeletonRat(QPainter& painter, const RatLook& look, Stride stride) {
    const RatPose& pose = ratPose(stride);
    const QColor bone = look.body.toColor();
    const QColor farBone = mix(bone, QColor(120, 112, 100), 0.45);

    drawLegBones(painter, pose.farHind, farBone);
    drawLegBones(painter, pose.farFore, farBone);
    drawTailBones(painter, pose, bone);
    drawTrunk(painter, pose, bone);
    drawExtras(painter, look, pose, ExtraLayer::BehindBody);
    drawSkull(painter, pose, bone);
    drawLegBones(painter, pose.nearFore, bone);
    drawLegBones(painter, pose.nearHind, bone);
    drawExtras(painter, look, pose, ExtraLayer::Front);
}

} // namespace wdx
