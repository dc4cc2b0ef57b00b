#include "pictures/Icon.h"

#include "toolkit/drawing/Artwork.h"
#include "toolkit/drawing/Rgb.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <initializer_list>

namespace wdx {
namespace {

// The horn is drawn on a 32 x 32 grid, the icon's nominal size, and scaled to
// whatever area it is given. The same shapes are in assets/whiskerdash.svg.
constexpr int kGrid = 32;
constexpr qreal kTube = 3.0;

const QColor kHornInk(104, 62, 0);
const QColor kHornShade(214, 150, 0);
const QColor kHornLight(255, 242, 160);

// The tube: from the mouthpiece down into one full coil, then out to the bell.
QPainterPath hornTube() {
    QPainterPath tube;
    tube.moveTo(3.6, 6.6);
    tube.quadTo(6.0, 8.4, 8.2, 10.8);
    tube.addEllipse(QPointF(13.0, 16.6), 7.2, 7.2);
    tube.moveTo(13.0, 23.8);
    tube.cubicTo(16.0, 23.8, 18.0, 22.6, 21.0, 21.4);
    return tube;
}

QPainterPath hornBell() {
    QPainterPath bell;
    bell.moveTo(20.0, 19.6);
    bell.cubicTo(24.0, 18.4, 27.0, 14.6, 29.2, 10.6);
    bell.lineTo(29.2, 28.6);
    bell.cubicTo(27.0, 25.6, 24.0, 23.6, 20.0, 23.2);
    bell.closeSubpath();
    return bell;
}

QPen tubePen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void drawPostHorn(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGrid, area.height() / kGrid);

    const QPainterPath tube = hornTube();
    const QPainterPath bell = hornBell();
    const QColor gold = kGold.toColor();
    QLinearGradient shine(0, 8, 0, 29);
    shine.setColorAt(0, kHornLight);
    shine.setColorAt(0.5, gold);
    shine.setColorAt(1, kHornShade);

    painter.strokePath(tube, tubePen(kHornInk, kTube + 1.6));
    painter.strokePath(bell, tubePen(kHornInk, 1.6));
    painter.strokePath(tube, tubePen(gold, kTube));
    painter.fillPath(bell, shine);

    // A line of light along the top of the tube gives it its roundness.
    const QRectF coil(5.8, 9.4, 14.4, 14.4);
    QPainterPath gleam;
    gleam.arcMoveTo(coil, 145);
    gleam.arcTo(coil, 145, -95);
    painter.strokePath(gleam, tubePen(kHornLight, 0.9));

    painter.setPen(QPen(kHornInk, 0.8));
    painter.setBrush(kHornShade);
    painter.drawEllipse(QPointF(29.2, 19.6), 1.6, 9.0);
    painter.setPen(QPen(kHornInk, 0.7));
    painter.setBrush(gold);
    painter.drawEllipse(QPointF(3.0, 6.2), 1.9, 1.3);
    painter.restore();
}

namespace {

QIcon iconAtSizes(std::initializer_list<int> sizes) {
    const Artwork horn(QSize(kGrid, kGrid),
                       [](QPainter& painter) { drawPostHorn(painter, QRectF(0, 0, kGrid, kGrid)); });
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(horn.image(1.0, QSize(size, size))));
    return icon;
}

} // namespace

QIcon appIcon() { return iconAtSizes({16, 22, 24, 32, 48, 64, 128, 256}); }

QIcon startUpIcon() { return iconAtSizes({kGrid}); }

} // namespace wdx
