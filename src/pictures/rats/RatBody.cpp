#include "pictures/rats/RatBody.h"

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatExtras.h"
#include "pictures/rats/RatHead.h"
#include "pictures/rats/RatShapes.h"
#include "pictures/rats/Saddle.h"

#include <QPainter>

#include <tuple>

namespace wdx {
namespace {

void drawLeg(QPainter& painter, const LegPose& leg, Limb limb, RatBuild build, const QColor& fur,
             const QColor& paw, const std::optional<QColor>& rim, const RatColours& colours) {
    const QPainterPath toe = pawShape(leg, limb, build);
    Pieces bones = legShape(leg, limb, build);
    drawInked(painter, toe, paw, colours.tailInk);
    drawInked(painter, bones, fur, colours.ink);
    if (rim) {
        bones.push_back(toe);
        drawRim(painter, bones, *rim);
    }
}

// The thigh is filled again over the near hind leg, a little inside the body's
// outline so that outline keeps its full width, and gets a contour only along
// its front, where it stands out from the flank. A plate of the mechanical rat
// is simply outlined all round.
void drawThigh(QPainter& painter, const RatPose& pose, RatBuild build, const QBrush& fur, const QColor& ink,
               const std::optional<QColor>& rim) {
    if (build == RatBuild::Plated) {
        drawInked(painter, haunchShape(pose, build), fur, ink);
        return;
    }
    const QSizeF radii = pose.haunchRadii - QSizeF(0.9, 0.9);
    const QRectF box(-radii.width(), -radii.height(), 2 * radii.width(), 2 * radii.height());
    QPainterPath thigh;
    thigh.addEllipse(box);
    QPainterPath contour;
    contour.arcMoveTo(box, 80);
    contour.arcTo(box, 80, -140);
    QTransform place;
    place.translate(pose.haunchCentre.x(), pose.haunchCentre.y());
    place.rotate(-20);
    painter.fillPath(place.map(thigh), fur);
    painter.strokePath(place.map(contour), QPen(rim.value_or(ink), 0.75, Qt::SolidLine, Qt::RoundCap));
}

// A soft gleam along the top of the back and the forehead.
void drawSheen(QPainter& painter, const RatPose& pose) {
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    QPainterPath back;
    back.moveTo(-0.55 * length, -0.62 * height);
    back.quadTo(0, -0.9 * height, 0.55 * length, -0.6 * height);
    QPainterPath brow;
    brow.moveTo(68.5, 15.2);
    brow.quadTo(72.0, 14.0, 75.5, 14.4);
    const QPen gleam(QColor(255, 255, 255, 80), 1.5, Qt::SolidLine, Qt::RoundCap);
    painter.strokePath(torsoSpace(pose).map(back), gleam);
    painter.strokePath(headSpace(pose).map(brow), gleam);
}

} // namespace

void drawRat(QPainter& painter, const RatLook& look, Stride stride, Finish finish) {
    const RatPose& pose = ratPose(stride, look.gait);
    const RatColours colours = ratColours(look, finish);
    const QBrush fur = furBrush(colours, look, pose, finish);
    const RatBuild build = look.build;

    drawExtras(painter, look, pose, ExtraLayer::Halo);
    drawLeg(painter, pose.farHind, Limb::Hind, build, colours.farFur, colours.farTail, colours.farRim,
            colours);
    drawLeg(painter, pose.farFore, Limb::Fore, build, colours.farFur, colours.farTail, colours.farRim,
            colours);
    const Pieces tail = tailShape(pose, build);
    drawInked(painter, tail, colours.tail, colours.tailInk);
    if (colours.rim)
        drawRim(painter, tail, *colours.rim);
    // The near foreleg comes out from under the chest, so it goes in before the
    // body; the near hind leg comes out of the thigh, which is drawn over it.
    drawLeg(painter, pose.nearFore, Limb::Fore, build, colours.fur, colours.tail, colours.rim, colours);
    drawExtras(painter, look, pose, ExtraLayer::BehindBody);
    const Pieces body = bodyPieces(pose, build);
    drawInked(painter, body, fur, colours.ink);
    if (colours.rim)
        drawRim(painter, body, *colours.rim);
    drawLeg(painter, pose.nearHind, Limb::Hind, build, colours.fur, colours.tail, colours.rim, colours);
    drawThigh(painter, pose, build, fur, colours.ink, colours.rim);
    if (finish == Finish::Shaded)
        drawSheen(painter, pose);
    drawExtras(painter, look, pose, ExtraLayer::OnBody);
    if (look.saddle)
        drawSaddle(painter, look.saddle->toColor(), colours, pose, stride, finish);
    drawExtras(painter, look, pose, ExtraLayer::OnHead);
    drawEar(painter, look, pose, colours, finish);
    drawEye(painter, look, pose, colours, finish);
    drawSnout(painter, look, pose, colours, finish);
    drawExtras(painter, look, pose, ExtraLayer::Front);
}

void drawShadowRat(QPainter& painter, const RatLook& look, Stride stride) {
    const RatPose& pose = ratPose(stride);
    constexpr RatBuild kBuild = RatBuild::Furry;
    Pieces farLegs;
    Pieces near = bodyPieces(pose, kBuild);
    near.push_back(earShape(pose, kBuild));
    const Pieces tail = tailShape(pose, kBuild);
    near.insert(near.end(), tail.begin(), tail.end());
    for (const auto& [leg, limb, side] :
         {std::tuple{&pose.farHind, Limb::Hind, &farLegs}, std::tuple{&pose.farFore, Limb::Fore, &farLegs},
          std::tuple{&pose.nearHind, Limb::Hind, &near}, std::tuple{&pose.nearFore, Limb::Fore, &near}}) {
        const Pieces bones = legShape(*leg, limb, kBuild);
        side->insert(side->end(), bones.begin(), bones.end());
        side->push_back(pawShape(*leg, limb, kBuild));
    }
    // The core is solid and only the edge fades, outwards, so the rat's shape
    // still shows through the blur. The far legs are a paler grey, so that in
    // the gathered pose they do not melt into the near ones. The blur reaches
    // below the paws, so the shadow stands a pixel higher to keep it inside
    // the picture.
    painter.save();
    painter.translate(0, -1);
    const QColor dark = look.body.toColor();
    for (const auto& [pieces, colour] :
         {std::pair{&farLegs, mix(dark, Qt::white, 0.32)}, std::pair{&near, dark}}) {
        const QPainterPath outline = merged(*pieces);
        painter.fillPath(outline, colour);
        drawSoftEdge(painter, outline, colour, 1.8);
    }
    painter.restore();
}

} // namespace wdx
