#include "pictures/window/Emblems.h"

#include "toolkit/drawing/Rgb.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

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
// pixel wide laid on whole pixels: the letters stay crisp at ratio 1 and 2, and
// the word, 14 by 7 pixels, leaves a margin of red all round inside the disc.
constexpr QSizeF kWordSize{14, 7};

enum class Shape { Bar, Slant };
using enum Shape;

struct Stroke {
    QPointF from; // for a bar, its top-left corner; for a slant, its top end
    QPointF to;   // for a bar, its bottom-right corner; for a slant, its foot
    Shape shape;
};

// clang-format off
constexpr std::array<Stroke, 9> kWord{{
    {{0, 0}, {1, 7}, Bar},    {{1, 0}, {3, 1}, Bar},  {{1, 3}, {3, 4}, Bar},  {{1, 6}, {3, 7}, Bar}, // E
    {{4, 0}, {8, 7}, Slant},  {{8, 0}, {4, 7}, Slant},                                               // X
    {{9, 0}, {10, 7}, Bar},                                                                          // I
    {{11, 0}, {14, 1}, Bar},  {{12, 1}, {13, 7}, Bar},                                               // T
}};
// clang-format on

QPainterPath wordShape(QPointF topLeft) {
    constexpr qreal kSlantWidth = 1.15;
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    for (const Stroke& stroke : kWord) {
        const QPointF from = topLeft + stroke.from;
        const QPointF to = topLeft + stroke.to;
        if (stroke.shape == Shape::Bar) {
            word.addRect(QRectF(from, to));
            continue;
        }
        // A slant runs from the top row to the bottom row, as wide across as a
        // bar, so both of the X's strokes weigh the same as the others.
        const qreal half = kSlantWidth / 2;
        word.addPolygon(QPolygonF({from + QPointF(-half, 0), from + QPointF(half, 0), to + QPointF(half, 0),
                                   to + QPointF(-half, 0)}));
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
    // centred on the disc, on whole pixels.
    const QPointF topLeft(std::floor(centre.x() - (kWordSize.width() + 1) / 2 + 0.5),
                          std::floor(centre.y() - (kWordSize.height() + 1) / 2 + 0.5));
    const QPainterPath word = wordShape(topLeft);
    painter.fillPath(word.translated(1, 1), kShadowRed.toColor());
    painter.fillPath(word, Qt::white);
}

} // namespace wdx
