#include "pictures/rats/RocketCar.h"

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatHead.h"
#include "pictures/rats/RatShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace wdx {
namespace {

const QColor kCarInk(24, 30, 48);
constexpr qreal kNozzleBore = 1.8;

// One jet of flame out of a nozzle, pointing back: an outer orange tongue, a
// yellow core and a white-hot root.
struct Flame {
    QPointF mouth;
    qreal length;
    qreal width;
    qreal lick; // how far the tip swings up (negative) or down
};

// The jets roar steadily in both frames, long and pointed, as thrust does;
// only their tips flicker, one up as the other goes down.
constexpr std::array<std::array<Flame, 2>, 2> kFlames{{
    {{{{11.6, 27.6}, 10.0, 3.0, -0.4}, {{11.6, 33.0}, 9.0, 2.9, 0.5}}},
    {{{{11.6, 27.6}, 9.0, 3.0, 0.4}, {{11.6, 33.0}, 10.0, 2.9, -0.4}}},
}};

// The smoke the jets leave behind: puffs that have just left the flames'
// tips in one frame have drifted back and spread out in the next, so the
// change between the frames reads as exhaust streaming away.
struct Puff {
    QPointF centre;
    qreal radius;
    int alpha;
};
constexpr std::array<std::array<Puff, 2>, 2> kPuffs{{
    {{{{4.6, 23.6}, 1.8, 240}, {{4.6, 37.0}, 1.8, 240}}},
    {{{{3.3, 22.4}, 2.1, 190}, {{3.3, 37.8}, 2.1, 190}}},
}};

// Lines of speed streaming past the car, the same in both frames: the car
// runs flat out the whole race.
constexpr std::array<std::array<QPointF, 2>, 3> kStreaks{{
    {{{28.5, 17.0}, {36.0, 17.0}}},
    {{{25.5, 20.6}, {36.5, 20.6}}},
    {{{6.0, 40.2}, {19.5, 40.2}}},
}};

void drawStreaks(QPainter& painter) {
    painter.setPen(QPen(QColor(128, 156, 204), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [from, to] : kStreaks)
        painter.drawLine(from, to);
}

void drawPuff(QPainter& painter, const Puff& puff) {
    painter.fillPath(ellipseShape(puff.centre, {puff.radius, puff.radius * 0.85}),
                     QColor(150, 152, 162, puff.alpha));
    painter.fillPath(ellipseShape(puff.centre + QPointF(-0.3, -0.3), {puff.radius * 0.5, puff.radius * 0.4}),
                     QColor(236, 236, 240, puff.alpha));
}

QPainterPath tongue(const Flame& flame, qreal scale) {
    const qreal length = flame.length * scale;
    const qreal width = flame.width * scale;
    const QPointF tip = flame.mouth + QPointF(-length, flame.lick * scale);
    QPainterPath path;
    // The root stays inside the nozzle; the flame swells only once it is out.
    const qreal root = std::min(width, kNozzleBore);
    path.moveTo(flame.mouth + QPointF(0.6, -root));
    path.cubicTo(flame.mouth + QPointF(-length * 0.45, -width * 1.25),
                 tip + QPointF(length * 0.2, -width * 0.2), tip);
    path.cubicTo(tip + QPointF(length * 0.25, width * 0.3),
                 flame.mouth + QPointF(-length * 0.45, width * 1.25), flame.mouth + QPointF(0.6, width));
    path.closeSubpath();
    return path;
}

void drawFlame(QPainter& painter, const Flame& flame) {
    painter.fillPath(tongue(flame, 1.0), QColor(250, 120, 20));
    painter.fillPath(tongue(flame, 0.68), QColor(255, 196, 40));
    painter.fillPath(tongue(flame, 0.36), QColor(255, 250, 214));
}

QPainterPath carBody() {
    QPainterPath body;
    body.moveTo(14.5, 24.0);
    body.lineTo(60.0, 24.0);
    body.cubicTo(74.0, 24.0, 86.0, 27.5, 91.5, 31.0);
    body.cubicTo(86.0, 35.0, 74.0, 37.0, 60.0, 37.0);
    body.lineTo(14.5, 37.0);
    body.quadTo(12.5, 30.5, 14.5, 24.0);
    body.closeSubpath();
    return body;
}

// A tyre round a silver hub with three spokes.
void drawWheel(QPainter& painter, QPointF hub) {
    constexpr qreal turn = -90;
    drawInked(painter, ellipseShape(hub, {4.2, 4.2}), QColor(40, 40, 44), QColor(10, 10, 12), 0.6);
    drawInked(painter, ellipseShape(hub, {2.5, 2.5}), QColor(196, 200, 208), QColor(60, 62, 70), 0.4);
    const QPen spoke(QColor(50, 52, 60), 0.9, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < 3; ++i) {
        const qreal a = (turn + 120 * i) * std::numbers::pi / 180;
        painter.setPen(spoke);
        painter.drawLine(hub, hub + 2.3 * QPointF(std::cos(a), std::sin(a)));
    }
}

// The driver sits with its chest behind the dashboard and its head high, nose
// into the wind; its head is the furry rat's head, a little smaller.
constexpr RatPose kDriverPose{
    .torsoCentre = {46, 22},
    .torsoRadii = {9, 7},
    .torsoTilt = -10,
    .haunchCentre = {40, 24},
    .haunchRadii = {5, 5},
    .chestCentre = {51, 21},
    .chestRadii = {5, 5.5},
    .headShift = {0, 0},
    .headTilt = 0,
    .nearFore = {},
    .farFore = {},
    .nearHind = {},
    .farHind = {},
    .tail = {},
};

void drawDriver(QPainter& painter, const RatLook& look) {
    const RatColours colours = ratColours(look, Finish::Shaded);
    const QBrush fur = furBrush(colours, look, kDriverPose, Finish::Shaded);
    drawInked(painter, Pieces{torsoShape(kDriverPose, look.build), chestShape(kDriverPose, look.build)}, fur,
              colours.ink);
    QTransform seat;
    seat.translate(51, 16.5);
    seat.scale(0.74, 0.74);
    seat.translate(-kNeckPivot.x(), -kNeckPivot.y());
    painter.save();
    painter.setTransform(seat, true);
    drawInked(painter, headShape(ratPose(Stride::Stretched), look.build), fur, colours.ink);
    drawEar(painter, look, ratPose(Stride::Stretched), colours, Finish::Shaded);
    drawEye(painter, look, ratPose(Stride::Stretched), colours, Finish::Shaded);
    drawSnout(painter, look, ratPose(Stride::Stretched), colours, Finish::Shaded);
    painter.restore();
    // A paw on the steering wheel.
    painter.strokePath(ellipseShape({60.5, 22.5}, {2.4, 2.4}, 0), QPen(QColor(30, 30, 36), 1.1));
    drawInked(painter, taperedSegment({53, 23}, 1.9, {59.5, 21.5}, 1.3), colours.fur, colours.ink);
    drawInked(painter, ellipseShape({60.0, 21.3}, {1.3, 1.1}), colours.tail, colours.tailInk, 0.5);
}

// The red beacon on the fin, lit: it glows and throws rays.
void drawBeacon(QPainter& painter) {
    const QPointF beacon(15.6, 11.6);
    QRadialGradient light(beacon, 6.0);
    light.setColorAt(0, QColor(255, 60, 40, 190));
    light.setColorAt(1, QColor(255, 60, 40, 0));
    painter.fillPath(ellipseShape(beacon, {6.0, 6.0}), light);
    painter.setPen(QPen(QColor(255, 70, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF ray : {QPointF(-1, -0.9), QPointF(0, -1), QPointF(1, -0.9), QPointF(1.2, 0.1)})
        painter.drawLine(beacon + 3.2 * ray, beacon + 5.4 * ray);
    drawInked(painter, ellipseShape(beacon, {2.3, 2.0}), QColor(255, 40, 30), QColor(90, 0, 0), 0.6);
    painter.fillPath(ellipseShape(beacon + QPointF(-0.7, -0.6), {0.8, 0.6}), QColor(255, 236, 226));
}

// The car is the same in both frames: only its flames change.
void drawCar(QPainter& painter) {
    // The fin and its beacon stand behind the body.
    QPainterPath fin;
    fin.moveTo(15.0, 25.0);
    fin.lineTo(13.0, 14.0);
    fin.quadTo(17.0, 14.5, 20.0, 18.0);
    fin.lineTo(26.0, 25.0);
    fin.closeSubpath();
    drawInked(painter, fin, QColor(216, 40, 40), kCarInk, 0.7);
    drawBeacon(painter);

    // One exhaust block holds both nozzles, so nothing of the flames' roots
    // shows between them.
    QPainterPath exhaust;
    exhaust.addRoundedRect(QRectF(11.0, 25.0, 5.0, 10.6), 1.2, 1.2);
    drawInked(painter, exhaust, QColor(110, 114, 124), kCarInk, 0.6);
    for (const qreal y : {27.6, 33.0})
        painter.fillPath(ellipseShape({11.6, y}, {0.8, kNozzleBore}), QColor(50, 40, 40));

    const QPainterPath body = carBody();
    QLinearGradient paint(0, 24, 0, 37);
    paint.setColorAt(0, QColor(120, 180, 250));
    paint.setColorAt(0.45, QColor(40, 110, 220));
    paint.setColorAt(1, QColor(20, 60, 150));
    drawInked(painter, body, paint, kCarInk);
    QPainterPath stripe;
    stripe.addRect(QRectF(12, 29.2, 82, 1.8));
    painter.fillPath(clippedTo(stripe, body), QColor(255, 255, 255, 220));
    QPainterPath screen;
    screen.moveTo(62.0, 24.0);
    screen.lineTo(66.5, 18.5);
    screen.lineTo(68.5, 19.0);
    screen.lineTo(66.5, 24.0);
    screen.closeSubpath();
    drawInked(painter, screen, QColor(190, 230, 250, 170), kCarInk, 0.5);

    drawWheel(painter, {26.0, 36.6});
    drawWheel(painter, {72.0, 36.4});
}

} // namespace

void drawRocketCar(QPainter& painter, const RatLook& look, Stride stride) {
    const std::size_t frame = stride == Stride::Stretched ? 0 : 1;
    drawStreaks(painter);
    for (const Puff& puff : kPuffs.at(frame))
        drawPuff(painter, puff);
    for (const Flame& flame : kFlames.at(frame))
        drawFlame(painter, flame);
    drawDriver(painter, look);
    drawCar(painter);
}

} // namespace wdx
