#include "pictures/window/Emblems.h"

#include "toolkit/drawing/Rgb.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace wdx {
namespace {

constexpr Rgb kHighlightRed{255, 110, 100};
constexpr Rgb kButtonRed{214, 0, 0};
constexpr Rgb kRimRed{110, 0, 0};
constexpr Rgb kShadowRed{84, 0, 0};

// At 28 pixels a font's EXIT is a blur, so the word is built from strokes one
// pixel wide laid on whole pixels: the letters stay crisp at every ratio, a
// column of red stands between each letter and the next, and the word, 15 by
// 7 pixels, leaves a margin of red all round inside the disc.
constexpr QSizeF kWordSize{15, 7};

// A run of the word's pixels: the top-left one and the one beyond the
// bottom-right one.
struct Bar {
    QPoint from;
    QPoint to;
};

// clang-format off
constexpr std::array<Bar, 7> kBars{{
    {{0, 0}, {1, 7}},   {{0, 0}, {3, 1}},  {{0, 3}, {3, 4}},  {{0, 6}, {3, 7}}, // E
    {{10, 0}, {11, 7}},                                                        // I
    {{12, 0}, {15, 1}}, {{13, 0}, {14, 7}},                                    // T
}};
// clang-format on

// The X stands in columns 4 to 8. Where one of the word's pixels comes to a
// single device pixel, its strokes are steps of whole pixels, as a slant one
// pixel wide would only be a pink smudge; on finer screens they are slants,
// kept inside the X's own columns so that they never reach the E or the I.
constexpr int kCrossLeft = 4;
constexpr int kCrossEnd = 9;
constexpr std::array<QPoint, 13> kCrossSteps{{
    {0, 0},
    {4, 0},
    {0, 1},
    {4, 1},
    {1, 2},
    {3, 2},
    {2, 3},
    {1, 4},
    {3, 4},
    {0, 5},
    {4, 5},
    {0, 6},
    {4, 6},
}};

// The word's pixels laid on the device's: each starts on the device pixel its
// place rounds to, and every stroke is as many device pixels wide as one of
// the word's pixels rounds to. A ratio that does not come to whole pixels
// then spaces the letters a device pixel apart here and there, but no stroke
// is half a pixel wide, pink where it blends into the red.
class DeviceGrid {
public:
    DeviceGrid(const QTransform& toDevice, QPointF topLeft)
        : m_scale(toDevice.m11(), toDevice.m22()), m_origin(toDevice.map(topLeft)),
          m_stroke(std::max(1.0, std::round(m_scale.x())), std::max(1.0, std::round(m_scale.y()))) {}

    // The device pixel where a column or a row of the word starts.
    qreal x(int column) const { return std::round(m_origin.x() + column * m_scale.x()); }
    qreal y(int row) const { return std::round(m_origin.y() + row * m_scale.y()); }
    // The far edge of a run of cells that ends before `end`.
    qreal right(int end) const { return x(end - 1) + m_stroke.x(); }
    qreal bottom(int end) const { return y(end - 1) + m_stroke.y(); }
    QPointF stroke() const { return m_stroke; }

    QRectF cells(QPoint from, QPoint to) const {
        return {QPointF(x(from.x()), y(from.y())), QPointF(right(to.x()), bottom(to.y()))};
    }

private:
    QPointF m_scale;
    QPointF m_origin;
    QPointF m_stroke;
};

void addCross(QPainterPath& word, const DeviceGrid& grid) {
    if (grid.stroke().x() < 2) {
        // Each step fills its whole cell, which a ratio just over one makes
        // two device pixels wide here and there, so the steps stay joined.
        for (const QPoint step : kCrossSteps) {
            const QPoint cell = step + QPoint(kCrossLeft, 0);
            word.addRect(QRectF(QPointF(grid.x(cell.x()), grid.y(cell.y())),
                                QPointF(grid.x(cell.x() + 1), grid.y(cell.y() + 1))));
        }
        return;
    }
    // Each slant is as wide across as a bar, so the X weighs the same as the
    // other letters.
    constexpr qreal kSlantWidth = 1.15;
    const qreal across = kSlantWidth * grid.stroke().x();
    const qreal left = grid.x(kCrossLeft);
    const qreal right = grid.right(kCrossEnd);
    const qreal top = grid.y(0);
    const qreal foot = grid.bottom(static_cast<int>(kWordSize.height()));
    word.addPolygon(QPolygonF({{left, top}, {left + across, top}, {right, foot}, {right - across, foot}}));
    word.closeSubpath();
    word.addPolygon(QPolygonF({{right - across, top}, {right, top}, {left + across, foot}, {left, foot}}));
    word.closeSubpath();
}

QPainterPath wordShape(const DeviceGrid& grid) {
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    for (const Bar& bar : kBars)
        word.addRect(grid.cells(bar.from, bar.to));
    addCross(word, grid);
    return word;
}

} // namespace

// A round red push button lit from the upper left. Only the disc is drawn: the
// pixels around it stay transparent so the lower panel shows through.
void drawExitButton(QPainter& painter, const QRectF& area) {
    const double radius = std::min(area.width(), area.height()) / 2 - 0.5;
    const QPointF centre = area.center();

    QRadialGradient light(centre + QPointF(-radius / 3, -radius / 3), radius * 1.4);
    light.setColorAt(0, kHighlightRed.toColor());
    light.setColorAt(0.45, kButtonRed.toColor());
    light.setColorAt(1, kRimRed.toColor());
    painter.setPen(QPen(kRimRed.toColor(), 1));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);

    // The letters sit centred on the disc, their shadow one pixel down and to
    // the right; they are drawn in the device's own pixels.
    const QPointF topLeft = centre - QPointF(kWordSize.width(), kWordSize.height()) / 2;
    const DeviceGrid grid(painter.transform(), topLeft);
    const QPainterPath word = wordShape(grid);
    painter.save();
    painter.resetTransform();
    painter.fillPath(word.translated(grid.stroke()), kShadowRed.toColor());
    painter.fillPath(word, Qt::white);
    painter.restore();
}

} // namespace wdx
