/*
 * Builds the outlines of a rat's parts from a pose's centres, radii and joints, and leaves the
 * inking and filling to its callers. The build picks the style: Plated gives faceted polygons and
 * rod legs, and every other build shares the curved outlines. Torso, haunch, chest, legs and tail
 * are placed straight from the pose, while head and ears are laid out in the stretched pose and
 * carried over by headSpace. The single-part functions feed bodyPieces and silhouettePieces, which
 * gather separate, overlapping outlines and do not merge them.
 */
#include "pictures/rats/RatShapes.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace wdx {
namespace {

// How thick a leg is at its root, knee, ankle and toe.
struct LegThickness {
    qreal root;
    qreal knee;
    qreal ankle;
    qreal toe;
};

constexpr LegThickness kForeLeg{3.4, 2.0, 1.35, 1.1};
constexpr LegThickness kHindLeg{4.6, 2.7, 1.5, 1.15};
constexpr LegThickness kRodLeg{2.0, 1.7, 1.4, 1.15};

// The reference stays good after the call, since all three tables live at namespace scope. Plated
// legs use one table fore and hind, so limb counts only for the other builds.
const LegThickness& thicknessOf(Limb limb, RatBuild build) {
    if (build == RatBuild::Plated)
        return kRodLeg;
    return limb == Limb::Fore ? kForeLeg : kHindLeg;
}

// A polygon set on an ellipse: the plated rat's version of a rounded part.
QPainterPath facetedEllipse(QPointF centre, QSizeF radii, qreal tiltDegrees, int corners, qreal phase) {
    QPolygonF facets;
    for (int i = 0; i < corners; ++i) {
        // The product is floating point before it is divided, so the corners are evenly spaced:
        // ten corners stand 36 degrees apart. The phase is in radians, unlike the tilt.
        const qreal angle = phase + 2 * std::numbers::pi * i / corners;
        facets << QPointF(radii.width() * std::cos(angle), radii.height() * std::sin(angle));
    }
    // QTransform applies the last call first, so the corners are tilted about the ellipse's own
    // centre and then moved. The stretched torso's first corner starts at about (17.2, 2.4) and
    // lands near (63.3, 26.0).
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(tiltDegrees);
    return place.map(polygonShape(facets));
}

// The corner count matters only to the plated build.
QPainterPath roundPart(QPointF centre, QSizeF radii, qreal tilt, RatBuild build, int corners) {
    if (build == RatBuild::Plated)
        return facetedEllipse(centre, radii, tilt, corners, 0.3);
    return ellipseShape(centre, radii, tilt);
}

// The head in the stretched pose: a long wedge from the nape to a blunt nose,
// with a high forehead so the eye has room.
QPainterPath smoothHead() {
    QPainterPath head;
    head.moveTo(kNoseTip);
    head.cubicTo(87.6, 18.4, 80.5, 12.6, 73.0, 12.6);
    head.cubicTo(67.0, 12.6, 62.4, 15.2, 60.4, 18.8);
    head.cubicTo(58.8, 22.8, 59.8, 27.6, 63.4, 29.6);
    head.cubicTo(69.0, 31.2, 77.0, 29.6, 83.0, 27.3);
    // Ends exactly on the starting point, so closing the path adds no stray edge.
    head.cubicTo(86.6, 26.0, 89.3, 25.2, kNoseTip.x(), kNoseTip.y());
    head.closeSubpath();
    return head;
}

QPainterPath facetedHead() {
    return polygonShape({{kNoseTip.x(), 22.6},
                         {84.5, 16.8},
                         {75.0, 12.8},
                         {66.5, 13.4},
                         {60.4, 18.6},
                         {60.6, 27.4},
                         {66.0, 30.4},
                         {78.0, 29.4},
                         {85.5, 26.8},
                         {kNoseTip.x(), 24.6}});
}

} // namespace

QPainterPath torsoShape(const RatPose& pose, RatBuild build) {
    return roundPart(pose.torsoCentre, pose.torsoRadii, pose.torsoTilt, build, 10);
}

QPainterPath haunchShape(const RatPose& pose, RatBuild build) {
    return roundPart(pose.haunchCentre, pose.haunchRadii, -20, build, 7);
}

QPainterPath chestShape(const RatPose& pose, RatBuild build) {
    return roundPart(pose.chestCentre, pose.chestRadii, 0, build, 6);
}

// In the stretched pose headSpace changes nothing; in the gathered one the nape moves from (63,
// 21) to (60.5, 23) and the head turns 7 degrees about it.
QPainterPath headShape(const RatPose& pose, RatBuild build) {
    return headSpace(pose).map(build == RatBuild::Plated ? facetedHead() : smoothHead());
}

QPainterPath earShape(const RatPose& pose, RatBuild build) {
    if (build == RatBuild::Plated)
        return headSpace(pose).map(facetedEllipse({67.0, 12.2}, {4.3, 4.9}, -18, 6, 0.5));
    return headSpace(pose).map(ellipseShape({67.0, 12.4}, {4.4, 5.0}, -18));
}

// Keeps the tilt of earShape but is smaller, so a band of the outer ear stays visible around it.
QPainterPath innerEarShape(const RatPose& pose, RatBuild build) {
    if (build == RatBuild::Plated)
        return headSpace(pose).map(facetedEllipse({67.4, 12.7}, {2.5, 3.1}, -18, 6, 0.5));
    return headSpace(pose).map(ellipseShape({67.4, 12.9}, {2.6, 3.3}, -18));
}

Pieces bodyPieces(const RatPose& pose, RatBuild build) {
    return {torsoShape(pose, build), haunchShape(pose, build), chestShape(pose, build),
            headShape(pose, build)};
}

Pieces legShape(const LegPose& leg, Limb limb, RatBuild build) {
    const LegThickness& thick = thicknessOf(limb, build);
    // Both segments take the same thickness at the knee, so the leg has no step there; pawShape
    // does the same at the ankle.
    return {taperedSegment(leg.root, thick.root, leg.knee, thick.knee),
            taperedSegment(leg.knee, thick.knee, leg.ankle, thick.ankle)};
}

QPainterPath pawShape(const LegPose& leg, Limb limb, RatBuild build) {
    const LegThickness& thick = thicknessOf(limb, build);
    return taperedSegment(leg.ankle, thick.ankle, leg.toe, thick.toe);
}

Pieces tailShape(const RatPose& pose, RatBuild build) {
    if (build == RatBuild::Plated)
        return taperedCurve(pose.tail, 1.9, 0.9, 6);
    return taperedCurve(pose.tail, 2.1, 0.55, 18);
}

// The inner ear is left out because it lies within the outer one.
Pieces silhouettePieces(const RatPose& pose, RatBuild build) {
    Pieces all = bodyPieces(pose, build);
    all.push_back(earShape(pose, build));
    for (const Pieces& part :
         {tailShape(pose, build), legShape(pose.nearFore, Limb::Fore, build),
          legShape(pose.farFore, Limb::Fore, build), legShape(pose.nearHind, Limb::Hind, build),
          legShape(pose.farHind, Limb::Hind, build)})
        all.insert(all.end(), part.begin(), part.end());
    // Pointers spare copying the legs; they refer into pose, which outlives the loop.
    for (const auto& [leg, limb] :
         {std::pair{&pose.nearFore, Limb::Fore}, std::pair{&pose.farFore, Limb::Fore},
          std::pair{&pose.nearHind, Limb::Hind}, std::pair{&pose.farHind, Limb::Hind}})
        all.push_back(pawShape(*leg, limb, build));
    return all;
}

} // namespace wdx
