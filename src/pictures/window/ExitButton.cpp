#include "pictures/window/Emblems.h"

#include "pictures/window/Lettering.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace wdx {
namespace {

constexpr Rgb kHighlightRed{255, 110, 100};
constexpr Rgb kButtonRed{214, 0, 0};
constexpr Rgb kRimRed{110, 0, 0};
constexpr Lettering kExitLettering{
    .pixelSize = 8, .style = FontStyle::Bold, .shadowOffset = 0.8, .shadow = kRimRed};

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

    const double textHalfWidth = radius * 0.8;
    drawLettering(painter, QRectF(centre.x() - textHalfWidth, centre.y() - 5, 2 * textHalfWidth, 10),
                  QStringLiteral("EXIT"), kExitLettering);
}

} // namespace wdx
