/*
 * Works out a rat's palette and the brush that fills its body. furBrush blends its gradient from
 * the fur and belly that ratColours returns, so the palette comes first, and both calls need the
 * same finish.
 */
#include "pictures/rats/RatColours.h"

#include "pictures/rats/InkedShapes.h"

#include <QLinearGradient>

namespace wdx {

RatColours ratColours(const RatLook& look, Finish finish) {
    const QColor fur = look.body.toColor();
    const QColor tail = look.tail.toColor();
    if (finish == Finish::Flat) {
        // A handful of plain colours: the fur and one darker shade of it for the
        // far legs, the pink of ears, tail and paws, and one ink for every line.
        const QColor ink(20, 20, 24);
        const QColor farFur = mix(fur, ink, 0.25);
        // The values go in by position, so they must follow the field order of RatColours. Belly
        // repeats the fur, the eyes take the ink, and empty rims make the painters skip rim light.
        return {fur, farFur, ink, fur, tail, tail, ink, look.ears.toColor(), ink, std::nullopt, std::nullopt};
    }
    return {
        .fur = fur,
        .farFur = mix(fur, QColor(20, 18, 24), 0.28),
        .ink = inkFor(fur),
        .belly = mix(fur, Qt::white, 0.38),
        .tail = tail,
        .farTail = mix(tail, QColor(20, 18, 24), 0.25),
        .tailInk = inkFor(tail),
        .ears = look.ears.toColor(),
        .eyes = look.eyes.toColor(),
        .rim = look.rim ? std::optional(look.rim->toColor()) : std::nullopt,
        .farRim = look.rim ? std::optional(mix(look.rim->toColor(), fur, 0.45)) : std::nullopt,
    };
}

QBrush furBrush(const RatColours& colours, const RatLook& look, const RatPose& pose, Finish finish) {
    if (finish == Finish::Flat)
        return colours.fur;
    // Both ends follow the torso, so the shading moves with the pose: a centre at 20 and a radius
    // of 10 give 7 to 31.
    const qreal top = pose.torsoCentre.y() - pose.torsoRadii.height() - 3;
    const qreal bottom = pose.torsoCentre.y() + pose.torsoRadii.height() + 1;
    QLinearGradient gradient(0, top, 0, bottom);
    if (look.build == RatBuild::Plated) {
        gradient.setColorAt(0.0, mix(colours.fur, Qt::white, 0.55));
        gradient.setColorAt(0.35, colours.fur);
        gradient.setColorAt(0.5, mix(colours.fur, Qt::black, 0.12));
        // Dark at 0.5 close against light at 0.58 makes the metal's sharp band.
        gradient.setColorAt(0.58, mix(colours.fur, Qt::white, 0.2));
        gradient.setColorAt(1.0, mix(colours.fur, Qt::black, 0.3));
        return gradient;
    }
    gradient.setColorAt(0.0, mix(colours.fur, Qt::white, 0.16));
    gradient.setColorAt(0.4, colours.fur);
    gradient.setColorAt(0.72, colours.fur);
    gradient.setColorAt(1.0, colours.belly);
    return gradient;
}

} // namespace wdx
