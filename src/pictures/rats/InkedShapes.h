#pragma once

#include "pictures/rats/RatPose.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

class QPainter;

namespace wdx {

// A drawn part made of overlapping pieces (a leg of several bones, a body of
// torso, haunch, chest and head) that is outlined as one shape.
using Pieces = std::vector<QPainterPath>;

// The width of the dark line round every part, in logical pixels.
inline constexpr qreal kInkWidth = 0.9;

QPointF pointOnCubic(const Cubic& curve, qreal t);

QPainterPath ellipseShape(QPointF centre, QSizeF radii, qreal tiltDegrees = 0);

// The closed outline through the corners, in order.
QPainterPath polygonShape(const QPolygonF& corners);

// A capsule that narrows from one round end to the other.
QPainterPath taperedSegment(QPointF from, qreal fromRadius, QPointF to, qreal toRadius);

// A curve drawn as a chain of capsules that thins from start to end; few links
// give a jointed, mechanical look, many a smooth one.
Pieces taperedCurve(const Cubic& curve, qreal startRadius, qreal endRadius, int links);

QColor mix(const QColor& from, const QColor& to, qreal amountOfTo);

// The outline colour for a fill: a deep, slightly warm shade of it, so pale rats
// get soft outlines and dark ones still separate from the white track.
QColor inkFor(const QColor& fill);

// Outlines the pieces together and then fills them, so the seams between
// pieces vanish and only the outer contour is inked.
void drawInked(QPainter& painter, const Pieces& pieces, const QBrush& fill, const QColor& ink,
               qreal inkWidth = kInkWidth);
void drawInked(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& ink,
               qreal inkWidth = kInkWidth);

// A line of light just inside the outline of the pieces, as if lit from
// behind: it parts a dark shape from the dark shapes it overlaps.
void drawRim(QPainter& painter, const Pieces& pieces, const QColor& rim);

// The part of `shape` inside `area`, with curves kept smooth at any zoom.
QPainterPath clippedTo(const QPainterPath& shape, const QPainterPath& area);

// The pieces merged into one outline, for halos and shadows where the small
// facets of a merged curve cannot be seen.
QPainterPath merged(const Pieces& pieces);

// A soft edge of colour that fades out over `reach` pixels on both sides of
// the shape's outline: a glow round a shape, or the blur of a shadow.
void drawSoftEdge(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal reach);

} // namespace wdx
