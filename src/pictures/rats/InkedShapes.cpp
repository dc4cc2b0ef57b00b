#include "pictures/rats/InkedShapes.h"

#include "pictures/Inking.h"
#include "toolkit/drawing/PixelGrid.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace wdx {
namespace {

constexpr qreal kDegreesPerRadian = 180.0 / std::numbers::pi;

// Qt measures arc angles counter-clockwise on the screen, where y grows down.
qreal qtDegrees(qreal radians) { return -radians * kDegreesPerRadian; }

QRectF circleBox(QPointF centre, qreal radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QPointF onCircle(QPointF centre, qreal radius, qreal radians) {
    return centre + radius * QPointF(std::cos(radians), std::sin(radians));
}

// Qt's path clipper flattens curves at a fixed tolerance in path units, which
// shows as facets on a 94-pixel drawing at high device pixel ratios. Working on
// a copy enlarged 32 times keeps the facets far below a device pixel.
constexpr qreal kClipperZoom = 32;

// An outline that falls between device pixels is a grey haze at 100 %, so
// every outline comes to whole device pixels, one at the least. The finest
// lines of small parts, a wheel's hub or a rivet, would come out heavier than
// the parts themselves, and keep their own widths.
qreal wholePixels(const QPainter& painter, qreal inkWidth) {
    constexpr qreal kFinest = 0.6;
    if (inkWidth * drawingRatio(painter) < kFinest)
        return inkWidth;
    return snapWidth(painter, inkWidth);
}

} // namespace

QPointF pointOnCubic(const Cubic& curve, qreal t) {
    const qreal u = 1 - t;
    return u * u * u * curve[0] + 3 * u * u * t * curve[1] + 3 * u * t * t * curve[2] + t * t * t * curve[3];
}

QPainterPath ellipseShape(QPointF centre, QSizeF radii, qreal tiltDegrees) {
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), radii.width(), radii.height());
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(tiltDegrees);
    return place.map(ellipse);
}

QPainterPath polygonShape(const QPolygonF& corners) {
    QPainterPath shape;
    shape.addPolygon(corners);
    shape.closeSubpath();
    return shape;
}

QPainterPath taperedSegment(QPointF from, qreal fromRadius, QPointF to, qreal toRadius) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    QPainterPath capsule;
    if (length <= std::abs(fromRadius - toRadius)) {
        const bool fromIsLarger = fromRadius >= toRadius;
        capsule.addEllipse(fromIsLarger ? from : to, std::max(fromRadius, toRadius),
                           std::max(fromRadius, toRadius));
        return capsule;
    }
    // The two outer tangents touch both circles at the same angle either side
    // of the line between the centres.
    const qreal heading = std::atan2(along.y(), along.x());
    const qreal spread = std::acos((fromRadius - toRadius) / length);
    capsule.moveTo(onCircle(from, fromRadius, heading + spread));
    capsule.lineTo(onCircle(to, toRadius, heading + spread));
    capsule.arcTo(circleBox(to, toRadius), qtDegrees(heading + spread), 2 * spread * kDegreesPerRadian);
    capsule.lineTo(onCircle(from, fromRadius, heading - spread));
    capsule.arcTo(circleBox(from, fromRadius), qtDegrees(heading - spread),
                  360 - 2 * spread * kDegreesPerRadian);
    capsule.closeSubpath();
    return capsule;
}

Pieces taperedCurve(const Cubic& curve, qreal startRadius, qreal endRadius, int links) {
    Pieces chain;
    for (int i = 0; i < links; ++i) {
        const qreal t0 = static_cast<qreal>(i) / links;
        const qreal t1 = static_cast<qreal>(i + 1) / links;
        chain.push_back(taperedSegment(pointOnCubic(curve, t0), startRadius + (endRadius - startRadius) * t0,
                                       pointOnCubic(curve, t1),
                                       startRadius + (endRadius - startRadius) * t1));
    }
    return chain;
}

QColor mix(const QColor& from, const QColor& to, qreal amountOfTo) {
    const auto blend = [amountOfTo](float a, float b) {
        return a + (b - a) * static_cast<float>(amountOfTo);
    };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

QColor inkFor(const QColor& fill) { return mix(fill, QColor(26, 20, 28), 0.78); }

void drawInked(QPainter& painter, const Pieces& pieces, const QBrush& fill, const QColor& ink,
               qreal inkWidth) {
    drawEdged(painter, pieces, fill, ink, wholePixels(painter, inkWidth));
}

void drawInked(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& ink,
               qreal inkWidth) {
    drawEdged(painter, shape, fill, ink, wholePixels(painter, inkWidth));
}

void drawRim(QPainter& painter, const Pieces& pieces, const QColor& rim) {
    constexpr qreal kRimWidth = 0.65;
    const QPainterPath outline = merged(pieces);
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.strokePath(outline, QPen(rim, 2 * kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

QPainterPath clippedTo(const QPainterPath& shape, const QPainterPath& area) {
    const QTransform up = QTransform::fromScale(kClipperZoom, kClipperZoom);
    const QTransform down = QTransform::fromScale(1 / kClipperZoom, 1 / kClipperZoom);
    return down.map(up.map(shape).intersected(up.map(area)));
}

QPainterPath merged(const Pieces& pieces) {
    const QTransform up = QTransform::fromScale(kClipperZoom, kClipperZoom);
    QPainterPath whole;
    for (const QPainterPath& piece : pieces)
        whole = whole.united(up.map(piece));
    return QTransform::fromScale(1 / kClipperZoom, 1 / kClipperZoom).map(whole);
}

void drawSoftEdge(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal reach) {
    // Nested strokes of faint colour pile up towards the outline, so the edge
    // fades smoothly at every device pixel ratio.
    constexpr int kRings = 8;
    QColor faint = colour;
    faint.setAlphaF(colour.alphaF() / kRings * 1.6f);
    for (int ring = 0; ring < kRings; ++ring) {
        const qreal width = 2 * reach * (kRings - ring) / kRings;
        painter.strokePath(shape, QPen(faint, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

} // namespace wdx
