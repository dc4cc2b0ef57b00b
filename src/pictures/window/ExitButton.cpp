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
// pixel wide laid on whole pixels: the letters stay crisp at every ratio, and
// the word, 14 by 7 pixels, leaves a margin of red all round inside the disc.
constexpr QSizeF kWordSize{14, 7};

enum class StrokeKind { Bar, Slant };
using enum StrokeKind;

struct Stroke {
    QPoint from; // for a bar, its top-left cell; for a slant, its top end
    QPoint to;   // for a bar, the cell beyond its bottom-right one; for a slant, its foot
    StrokeKind kind;
};

// clang-format off
constexpr std::array<Stroke, 9> kWord{{
    {{0, 0}, {1, 7}, Bar},    {{0, 0}, {3, 1}, Bar},  {{0, 3}, {3, 4}, Bar},  {{0, 6}, {3, 7}, Bar}, // E
    {{4, 0}, {8, 7}, Slant},  {{8, 0}, {4, 7}, Slant},                                               // X
    {{9, 0}, {10, 7}, Bar},                                                                          // I
    {{11, 0}, {14, 1}, Bar},  {{12, 0}, {13, 7}, Bar},                                               // T
}};
// clang-format on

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

private:
    QPointF m_scale;
    QPointF m_origin;
    QPointF m_stroke;
};

QPainterPath wordShape(const DeviceGrid& grid) {
    constexpr qreal kSlantWidth = 1.15;
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    for (const Stroke& stroke : kWord) {
        if (stroke.kind == StrokeKind::Bar) {
            word.addRect(QRectF(QPointF(grid.x(stroke.from.x()), grid.y(stroke.from.y())),
                                QPointF(grid.right(stroke.to.x()), grid.bottom(stroke.to.y()))));
            continue;
        }
        // A slant runs from the top row to the bottom row, as wide across as a
        // bar, so both of the X's strokes weigh the same as the others.
        const qreal half = kSlantWidth * grid.stroke().x() / 2;
        const QPointF top(grid.x(stroke.from.x()), grid.y(0));
        const QPointF foot(grid.x(stroke.to.x()), grid.bottom(static_cast<int>(kWordSize.height())));
        word.addPolygon(QPolygonF({top + QPointF(-half, 0), top + QPointF(half, 0), foot + QPointF(half, 0),
                                   foot + QPointF(-half, 0)}));
        word.closeSubpath();
    }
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

    // The word and its shadow, one pixel down and to the right, together sit
    // centred on the disc; they are drawn in the device's own pixels.
    const QPointF topLeft(std::floor(centre.x() - (kWordSize.width() + 1) / 2 + 0.5),
                          std::floor(centre.y() - (kWordSize.height() + 1) / 2 + 0.5));
    const DeviceGrid grid(painter.transform(), topLeft);
    const QPainterPath word = wordShape(grid);
    painter.save();
    painter.resetTransform();
    painter.fillPath(word.translated(grid.stroke()), kShadowRed.toColor());
    painter.fillPath(word, Qt::white);
    painter.restore();
}

} // namespace wdx
