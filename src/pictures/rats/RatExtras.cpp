#include "pictures/rats/RatExtras.h"

#include "pictures/rats/InkedShapes.h"
#include "pictures/rats/RatShapes.h"
#include "toolkit/drawing/PixelGrid.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wdx {
namespace {

QPainterPath bodyOutline(const RatLook& look, const RatPose& pose) {
    return merged(bodyPieces(pose, look.build));
}

void drawGlow(QPainter& painter, const RatLook& look, const RatPose& pose) {
    const QPainterPath outline = merged(silhouettePieces(pose, look.build));
    drawSoftEdge(painter, outline, QColor(255, 232, 110, 190), 5.5);
}

void drawCrown(QPainter& painter, const RatLook&, const RatPose& pose) {
    QTransform seat;
    seat.translate(72, 12.4);
    seat.rotate(-10);
    const QTransform place = seat * headSpace(pose);
    const QPainterPath band = polygonShape(
        {{-4.0, 1.0}, {-4.4, -4.0}, {-2.2, -1.8}, {0.0, -5.4}, {2.2, -1.8}, {4.4, -4.0}, {4.0, 1.0}});
    QLinearGradient gold(0, -5.4, 0, 1);
    gold.setColorAt(0, QColor(255, 246, 150));
    gold.setColorAt(1, QColor(236, 170, 0));
    painter.save();
    painter.setTransform(place, true);
    drawInked(painter, band, gold, QColor(120, 80, 0), 0.6);
    for (const QPointF& tip : {QPointF(-4.4, -4.0), QPointF(0.0, -5.4), QPointF(4.4, -4.0)})
        drawInked(painter, ellipseShape(tip, {0.8, 0.8}), QColor(255, 236, 90), QColor(120, 80, 0), 0.45);
    painter.fillPath(ellipseShape({0, -0.4}, {0.9, 0.9}), QColor(220, 30, 60));
    painter.restore();
}

// The air tank: a steel cylinder lying along the back, with rounded ends, a
// dark band near each end and a valve on its front.
void drawAirTank(QPainter& painter, const RatPose& pose) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal top = -pose.torsoRadii.height() - 3.4;
    const QRectF barrel(-0.52 * length, top, 0.6 * length, 4.6);
    QPainterPath tank;
    tank.addRoundedRect(barrel, 2.3, 2.3);
    QLinearGradient metal(0, barrel.top(), 0, barrel.bottom());
    metal.setColorAt(0, QColor(250, 250, 252));
    metal.setColorAt(0.35, QColor(206, 210, 218));
    metal.setColorAt(1, QColor(118, 122, 134));
    // The gradient is laid out in the torso's space, as the tank is, so it runs
    // from the tank's top to its foot whatever the tilt.
    QBrush sheen(metal);
    sheen.setTransform(torso);
    const QColor ink(44, 46, 56);
    drawInked(painter, torso.map(QPainterPath(tank)), sheen, ink, 0.7);
    painter.save();
    painter.setClipPath(torso.map(tank));
    for (const qreal x : {barrel.left() + 2.2, barrel.right() - 2.6}) {
        QPainterPath band;
        band.addRect(QRectF(x, barrel.top(), 1.0, barrel.height()));
        painter.fillPath(torso.map(band), QColor(200, 40, 36));
    }
    painter.restore();
    const QPointF valve = torso.map(QPointF(barrel.right() - 0.2, barrel.top() + 1.6));
    drawInked(painter, ellipseShape(valve, {1.1, 1.1}), QColor(60, 62, 72), ink, 0.4);
}

// A flight harness: a strap from the tank over the shoulder to a buckle on
// the chest and on round under it, and a belt round the waist, all curving
// round the body as straps do.
void drawHarness(QPainter& painter, const RatLook& look, const RatPose& pose) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QColor strap(250, 206, 24);
    const QColor strapInk(110, 76, 0);
    const QPointF buckle = torso.map(QPointF(0.78 * length, 0.3 * height));

    QPainterPath straps;
    straps.moveTo(torso.map(QPointF(0.02 * length, -height - 0.5)));
    straps.quadTo(torso.map(QPointF(0.62 * length, -0.95 * height)), buckle);
    straps.moveTo(torso.map(QPointF(-0.3 * length, -height - 0.5)));
    straps.quadTo(torso.map(QPointF(-0.16 * length, 0.1 * height)),
                  torso.map(QPointF(-0.4 * length, height + 1)));
    straps.moveTo(buckle);
    straps.quadTo(torso.map(QPointF(0.86 * length, 0.75 * height)),
                  torso.map(QPointF(0.7 * length, height + 1)));
    painter.save();
    painter.setClipPath(bodyOutline(look, pose));
    painter.strokePath(straps, QPen(strapInk, 3.6, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(straps, QPen(strap, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.restore();
    drawInked(painter, ellipseShape(buckle, {1.7, 1.7}), QColor(214, 218, 226), QColor(50, 52, 60), 0.6);
    painter.fillPath(ellipseShape(buckle, {0.7, 0.7}), QColor(90, 94, 104));
    drawAirTank(painter, pose);
}

// Flying goggles worn over the eye, wholly inside the head's outline: a
// brass frame edged in black round a glass the eye shows through, on a tan
// strap that runs back round the head and shows against its dark fur.
void drawGoggles(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QTransform head = headSpace(pose);
    const QPointF lensCentre = kEyeCentre + QPointF(-0.3, -0.1);
    const QColor black(30, 30, 36);
    QPainterPath strap;
    strap.moveTo(lensCentre + QPointF(-2.0, -0.6));
    strap.quadTo(69.0, 16.4, 62.4, 20.0);
    painter.strokePath(head.map(strap), QPen(black, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(head.map(strap), QPen(QColor(206, 170, 110), 1.2, Qt::SolidLine, Qt::FlatCap));
    const QPainterPath lens = head.map(ellipseShape(lensCentre, {3.0, 2.8}, -10));
    painter.strokePath(lens, QPen(black, 2.8));
    painter.strokePath(lens, QPen(QColor(214, 172, 72), 1.4));
    painter.fillPath(lens, QColor(130, 206, 236, 120));
    painter.fillPath(head.map(ellipseShape(lensCentre + QPointF(-1.0, -1.0), {0.8, 0.5}, -30)),
                     QColor(255, 255, 255, 200));
}

void drawAntenna(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QTransform head = headSpace(pose);
    QPainterPath stalk;
    stalk.moveTo(72.6, 13.0);
    stalk.cubicTo(72.8, 9.6, 71.4, 7.6, 70.2, 6.0);
    painter.strokePath(head.map(stalk), QPen(QColor(40, 40, 48), 1.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF tip = head.map(QPointF(70.0, 5.4));
    QRadialGradient bulb(tip + QPointF(-0.6, -0.6), 2.4);
    bulb.setColorAt(0, QColor(200, 255, 170));
    bulb.setColorAt(1, QColor(30, 170, 40));
    drawInked(painter, ellipseShape(tip, {2.0, 2.0}), bulb, QColor(16, 80, 20), 0.55);
}

void drawMohawk(QPainter& painter, const RatLook&, const RatPose& pose) {
    // The crest sweeps back, as if blown by the run.
    const QPainterPath crest = polygonShape({{61.5, 20.0},
                                             {55.8, 12.6},
                                             {63.2, 15.6},
                                             {59.8, 7.4},
                                             {66.6, 13.4},
                                             {65.0, 4.2},
                                             {70.6, 12.4},
                                             {71.0, 3.4},
                                             {74.6, 12.6},
                                             {77.0, 5.6},
                                             {78.8, 13.8},
                                             {72.0, 17.0}});
    QLinearGradient dye(0, 3, 0, 16);
    dye.setColorAt(0, QColor(206, 110, 255));
    dye.setColorAt(1, QColor(112, 24, 170));
    drawInked(painter, headSpace(pose).map(crest), dye, QColor(54, 10, 84), 0.7);
}

// Spikes along the back, each leaning back like a horn: three over the rump
// behind the saddle and one over the shoulders between it and the ear. Each
// is broad and filled with one bright orange, with a lighter tip, so that at
// 100 % it is more orange than outline; and each stands clear of the saddle
// by a stretch of the black armour, so that spikes and saddle do not run
// together into one orange mass.
void drawBackSpikes(QPainter& painter, const RatLook&, const RatPose& pose) {
    struct Spike {
        bool onRump; // on the haunch's outline, or else on the chest's
        qreal angle; // degrees round that part, 270 at its top
        qreal height;
        qreal lean; // how far the tip leans back, in logical pixels
    };
    constexpr std::array<Spike, 4> kSpikes{
        {{true, 194, 5.8, 2.0}, {true, 220, 7.6, 2.2}, {true, 247, 8.6, 2.4}, {false, 276, 8.4, 1.6}}};
    constexpr qreal kHalfBase = 2.7;
    const QColor ink(150, 58, 0);
    for (const Spike& spike : kSpikes) {
        const QPointF centre = spike.onRump ? pose.haunchCentre : pose.chestCentre;
        const QSizeF radii = spike.onRump ? pose.haunchRadii : pose.chestRadii;
        const qreal a = spike.angle * std::numbers::pi / 180;
        const QPointF normal(std::cos(a), std::sin(a));
        const QPointF along(-normal.y(), normal.x());
        const QPointF rim = centre + QPointF(radii.width() * normal.x(), radii.height() * normal.y());
        const QPointF base = rim - 1.2 * normal;
        const QPointF tip = rim + spike.height * normal + QPointF(-spike.lean, 0);
        QLinearGradient fire(base, tip);
        fire.setColorAt(0, QColor(252, 150, 24));
        fire.setColorAt(0.6, QColor(255, 166, 32));
        fire.setColorAt(1, QColor(255, 206, 70));
        drawInked(painter, polygonShape({base - kHalfBase * along, tip, base + kHalfBase * along}), fire, ink,
                  0.6);
    }
}

void drawArmourBands(QPainter& painter, const RatLook& look, const RatPose& pose) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QColor plate(74, 78, 96);
    const QColor lit(150, 154, 176);
    painter.save();
    painter.setClipPath(bodyOutline(look, pose));
    for (const qreal x : {-0.62, -0.2, 0.22, 0.62}) {
        QPainterPath band;
        band.moveTo(x * length + 1.2, -height - 1);
        band.quadTo(x * length - 1.6, 0, x * length + 1.2, height + 1);
        const QPainterPath placed = torso.map(band);
        painter.strokePath(placed, QPen(QColor(8, 8, 12), 3.4));
        painter.strokePath(placed, QPen(plate, 2.2));
        painter.strokePath(placed.translated(0.7, 0), QPen(lit, 0.6));
    }
    QPainterPath thighPlate;
    thighPlate.addEllipse(pose.haunchCentre, pose.haunchRadii.width() - 2.4, pose.haunchRadii.height() - 2.4);
    painter.strokePath(thighPlate, QPen(QColor(8, 8, 12), 2.0));
    painter.strokePath(thighPlate, QPen(plate, 1.0));
    painter.restore();
}

void drawSteelSnout(QPainter& painter, const RatLook& look, const RatPose& pose) {
    QPainterPath front;
    front.moveTo(81.6, 10);
    front.quadTo(79.6, 21, 82.4, 33);
    front.lineTo(96, 33);
    front.lineTo(96, 10);
    front.closeSubpath();
    const QPainterPath snout = clippedTo(headSpace(pose).map(front), headShape(pose, look.build));
    QLinearGradient steel(0, 16, 0, 30);
    steel.setColorAt(0, QColor(196, 198, 206));
    steel.setColorAt(1, QColor(112, 114, 124));
    drawInked(painter, snout, steel, QColor(20, 20, 26), 0.6);
}

// A long fang and a shorter one hang from the upper lip, close in front of
// the lower jaw, in old ivory: the white of the ground would leave only their
// outlines to be seen.
void drawFang(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QTransform head = headSpace(pose);
    const QColor ivory(250, 242, 212);
    const QColor ink(24, 56, 24);
    drawInked(painter, head.map(polygonShape({{77.6, 27.6}, {80.6, 27.2}, {79.4, 30.4}})), ivory, ink, 0.6);
    drawInked(painter, head.map(polygonShape({{81.6, 26.6}, {85.4, 25.8}, {84.0, 31.4}})), ivory, ink, 0.6);
}

// The monster's eye: twice a rat's, yellow, with a cat's slit and a heavy
// brow that slants down to the nose in a scowl.
void drawSlitEye(QPainter& painter, const RatLook& look, const RatPose& pose) {
    const QTransform head = headSpace(pose);
    const QColor ink(24, 60, 20);
    drawInked(painter, head.map(ellipseShape(kEyeCentre + QPointF(-0.4, 0.2), {3.3, 3.0}, 10)),
              look.eyes.toColor(), ink, 0.7);
    painter.fillPath(head.map(ellipseShape(kEyeCentre + QPointF(0.2, 0.3), {0.75, 2.4})), QColor(16, 16, 12));
    painter.fillPath(head.map(ellipseShape(kEyeCentre + QPointF(-1.4, -1.0), {0.6, 0.6})), Qt::white);
    QPainterPath brow;
    brow.moveTo(72.4, 14.4);
    brow.quadTo(77.0, 14.2, 81.6, 17.8);
    painter.strokePath(head.map(brow), QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
}

void drawPlateSeams(QPainter& painter, const RatLook& look, const RatPose& pose) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QPen seamPen(QColor(60, 64, 70), 0.7);
    painter.save();
    painter.setClipPath(bodyOutline(look, pose));
    QPainterPath seams;
    seams.moveTo(-0.32 * length, -height);
    seams.lineTo(-0.4 * length, height);
    seams.moveTo(0.3 * length, -height);
    seams.lineTo(0.22 * length, height);
    seams.moveTo(-0.36 * length, 0.2 * height);
    seams.lineTo(0.26 * length, 0.2 * height);
    painter.strokePath(torso.map(seams), seamPen);
    QPainterPath cheek;
    cheek.moveTo(74.5, 12.8);
    cheek.lineTo(71.0, 21.5);
    cheek.lineTo(73.5, 29.6);
    painter.strokePath(headSpace(pose).map(cheek), seamPen);
    painter.restore();
    for (const QPointF rivet : {QPointF(-0.22, -0.5), QPointF(0.12, -0.5), QPointF(-0.22, 0.48),
                                QPointF(0.12, 0.48), QPointF(0.5, -0.2), QPointF(0.5, 0.4)}) {
        const QPointF at = torso.map(QPointF(rivet.x() * length, rivet.y() * height));
        painter.fillPath(ellipseShape(at, {0.6, 0.6}), QColor(70, 74, 80));
        painter.fillPath(ellipseShape(at + QPointF(-0.2, -0.2), {0.25, 0.25}), QColor(230, 232, 236));
    }
}

// A round joint over the hip: a steel disc ringed with bolts round a dark
// hub with a hexagonal nut, so nothing in it can be taken for an eye.
void drawHipJoint(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QPointF hub = pose.haunchCentre + QPointF(0.5, 0.5);
    QRadialGradient disc(hub + QPointF(-1.2, -1.2), 5.2);
    disc.setColorAt(0, QColor(226, 228, 234));
    disc.setColorAt(1, QColor(100, 104, 112));
    drawInked(painter, ellipseShape(hub, {4.4, 4.4}), disc, QColor(30, 32, 38), 0.7);
    QPolygonF nut;
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * std::numbers::pi / 3;
        nut << hub + 1.9 * QPointF(std::cos(a), std::sin(a));
    }
    drawInked(painter, polygonShape(nut), QColor(84, 88, 98), QColor(30, 32, 38), 0.5);
    painter.fillPath(ellipseShape(hub + QPointF(-0.5, -0.5), {0.6, 0.6}), QColor(200, 204, 212));
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * std::numbers::pi / 3 + 0.5;
        painter.fillPath(ellipseShape(hub + 3.3 * QPointF(std::cos(a), std::sin(a)), {0.45, 0.45}),
                         QColor(50, 52, 60));
    }
}

// The blotches sit at fixed places on the torso and head, so they move with
// the rat from frame to frame instead of crawling over it. They are few,
// long and uneven, since round spots would make a frog of it, and a dark,
// sunken ring round the eye makes its dead pale stare stand out.
void drawMottles(QPainter& painter, const RatLook& look, const RatPose& pose) {
    struct Blotch {
        QPointF centre; // in units of the torso's radii
        QSizeF radii;
        qreal tilt;
        bool dark;
    };
    constexpr std::array<Blotch, 5> kTorsoBlotches{{
        {{-0.72, -0.3}, {4.2, 2.0}, 35, true},
        {{0.5, -0.2}, {4.6, 1.8}, -25, true},
        {{0.1, 0.6}, {5.4, 1.6}, 8, true},
        {{-0.2, -0.62}, {4.4, 1.4}, -8, false},
        {{0.78, 0.5}, {2.8, 1.3}, 30, false},
    }};
    const QColor dark(80, 106, 60, 170);
    const QColor pale(178, 196, 132, 170);
    const QTransform torso = torsoSpace(pose);
    const QTransform head = headSpace(pose);
    painter.save();
    painter.setClipPath(bodyOutline(look, pose));
    for (const Blotch& blotch : kTorsoBlotches) {
        const QPointF at(blotch.centre.x() * pose.torsoRadii.width(),
                         blotch.centre.y() * pose.torsoRadii.height());
        painter.fillPath(torso.map(ellipseShape(at, blotch.radii, blotch.tilt)), blotch.dark ? dark : pale);
    }
    painter.fillPath(head.map(ellipseShape({70.0, 25.0}, {3.4, 1.6}, -15)), dark);
    painter.fillPath(head.map(ellipseShape(kEyeCentre + QPointF(-0.2, 0.3), {3.5, 3.4}, 10)),
                     QColor(52, 62, 44, 230));
    painter.restore();
}

// A square of tan sacking sewn on with dark cross-stitches over its edges. It
// lies square to the device pixels, edge and stitches on whole pixels: at
// 100 % a tilted patch or thinner thread melts into a brown blot.
void drawBrownPatch(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QPointF centre =
        torsoSpace(pose).map(QPointF(0.08 * pose.torsoRadii.width(), 0.12 * pose.torsoRadii.height()));
    const qreal ratio = drawingRatio(painter);
    const auto devicePixels = [ratio](qreal logical) { return std::max(1, qRound(logical * ratio)); };
    const QPointF middle = painter.deviceTransform().map(centre);
    const int width = devicePixels(10.2);
    const int height = devicePixels(9.2);
    const QRect patch(qRound(middle.x() - width / 2.0), qRound(middle.y() - height / 2.0), width, height);
    const int thread = devicePixels(0.8);
    const int arm = devicePixels(1.1);

    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.fillRect(patch, QColor(168, 126, 80));
    drawPixelFrame(painter, patch, thread, QColor(112, 74, 40), patch);
    const QColor dark(40, 22, 10);
    const auto crossStitch = [&](int x, int y) {
        for (int i = -arm; i <= arm; ++i) {
            painter.fillRect(x + i, y + i, thread, thread, dark);
            painter.fillRect(x + i, y - i, thread, thread, dark);
        }
    };
    const int left = patch.left();
    const int top = patch.top();
    const int right = patch.right() + 1 - thread;
    const int bottom = patch.bottom() + 1 - thread;
    const int across = left + width / 2;
    const int down = top + height / 2;
    crossStitch(across, top);
    crossStitch(across, bottom);
    crossStitch(left, down);
    crossStitch(right, down);
    painter.restore();
}

void drawGlowingEye(QPainter& painter, const RatLook&, const RatPose& pose) {
    const QPointF eye = headSpace(pose).map(kEyeCentre);
    QRadialGradient light(eye, 5.5);
    light.setColorAt(0, QColor(255, 70, 30, 230));
    light.setColorAt(0.45, QColor(255, 40, 20, 110));
    light.setColorAt(1, QColor(255, 30, 20, 0));
    painter.fillPath(ellipseShape(eye, {5.5, 5.5}), light);
}

struct ExtraDrawing {
    Extra extra;
    ExtraLayer layer;
    void (*draw)(QPainter&, const RatLook&, const RatPose&);
};

constexpr std::array<ExtraDrawing, 16> kExtraDrawings{{
    {Extra::Glow, ExtraLayer::Halo, drawGlow},
    {Extra::Mohawk, ExtraLayer::BehindBody, drawMohawk},
    {Extra::ArmourBands, ExtraLayer::OnBody, drawArmourBands},
    {Extra::BackSpikes, ExtraLayer::OnBody, drawBackSpikes},
    {Extra::PlateSeams, ExtraLayer::OnBody, drawPlateSeams},
    {Extra::Mottles, ExtraLayer::OnBody, drawMottles},
    {Extra::BrownPatch, ExtraLayer::OnBody, drawBrownPatch},
    {Extra::Harness, ExtraLayer::OnBody, drawHarness},
    {Extra::SteelSnout, ExtraLayer::OnHead, drawSteelSnout},
    {Extra::GlowingEye, ExtraLayer::OnHead, drawGlowingEye},
    {Extra::HipJoint, ExtraLayer::Front, drawHipJoint},
    {Extra::Fang, ExtraLayer::Front, drawFang},
    {Extra::SlitEye, ExtraLayer::Front, drawSlitEye},
    {Extra::Goggles, ExtraLayer::Front, drawGoggles},
    {Extra::Antenna, ExtraLayer::Front, drawAntenna},
    {Extra::Crown, ExtraLayer::Front, drawCrown},
}};

} // namespace

void drawExtras(QPainter& painter, const RatLook& look, const RatPose& pose, ExtraLayer layer) {
    for (const ExtraDrawing& drawing : kExtraDrawings) {
        if (drawing.layer == layer && look.extras.has(drawing.extra))
            drawing.draw(painter, look, pose);
    }
}

} // namespace wdx
