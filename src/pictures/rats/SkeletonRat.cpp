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

const QColor kBoneInk(70, 62, 54);
const QColor kHollow(40, 34, 36);

// A bone between two joints: a dark line under a pale one, so thin bones keep
// a crisp edge.
void drawBone(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& bone) {
    painter.setPen(QPen(kBoneInk, width + 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(bone, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void drawKnob(QPainter& painter, QPointF at, qreal radius, const QColor& bone) {
    drawInked(painter, ellipseShape(at, {radius, radius}), bone, kBoneInk, 0.55);
}

void drawLegBones(QPainter& painter, const LegPose& leg, const QColor& bone) {
    drawBone(painter, leg.root, leg.knee, 1.7, bone);
    drawBone(painter, leg.knee, leg.ankle, 1.3, bone);
    drawBone(painter, leg.ankle, leg.toe, 1.0, bone);
    drawKnob(painter, leg.knee, 1.3, bone);
    drawKnob(painter, leg.ankle, 1.0, bone);
}

void drawTailBones(QPainter& painter, const RatPose& pose, const QColor& bone) {
    constexpr int kVertebrae = 11;
    for (int i = kVertebrae - 1; i >= 0; --i) {
        const qreal t = static_cast<qreal>(i) / (kVertebrae - 1);
        const qreal size = 1.45 - 0.85 * t;
        drawInked(painter, ellipseShape(pointOnCubic(pose.tail, t), {size * 1.25, size}), bone, kBoneInk,
                  0.5);
    }
}

// The spine arches along the back inside the torso, ribs hang from its front
// half, and the pelvis sits in the haunch.
void drawTrunk(QPainter& painter, const RatPose& pose, const QColor& bone) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();

    for (const qreal x : {-0.28, -0.04, 0.2, 0.44}) {
        QPainterPath rib;
        const qreal top = -0.6 * height * std::sqrt(1 - x * x);
        rib.moveTo(x * length, top);
        rib.quadTo((x + 0.22) * length, 0.1 * height, (x - 0.06) * length, 0.78 * height);
        painter.strokePath(torso.map(rib), QPen(kBoneInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(torso.map(rib), QPen(bone, 1.3, Qt::SolidLine, Qt::RoundCap));
    }

    const QPainterPath pelvis = ellipseShape(pose.haunchCentre + QPointF(0.5, 0), {6.2, 3.4}, -28);
    drawInked(painter, pelvis, bone, kBoneInk, 0.6);
    painter.fillPath(ellipseShape(pose.haunchCentre + QPointF(1.5, 0.4), {1.7, 1.1}, -28), kHollow);

    constexpr int kVertebrae = 12;
    for (int i = 0; i < kVertebrae; ++i) {
        const qreal angle = std::numbers::pi * (1.08 + 0.84 * i / (kVertebrae - 1));
        const QPointF at(0.97 * length * std::cos(angle), 0.62 * height * std::sin(angle));
        drawInked(painter, torso.map(ellipseShape(at, {1.45, 1.25})), bone, kBoneInk, 0.5);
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
