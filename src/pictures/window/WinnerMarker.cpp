#include "pictures/window/Emblems.h"

#include "pictures/window/Lettering.h"

#include <QPainter>

namespace wdx {
namespace {

constexpr Rgb kPlateBlue{0, 0, 255};
constexpr Rgb kGlowBlue{0, 0, 150};
constexpr double kGlowWidth = 6;
constexpr double kCornerRadius = 8;
constexpr Rgb kDeepBlue{0, 0, 110};
constexpr Lettering kMarkerLettering{
    .pixelSize = 26, .style = FontStyle::Bold, .shadowOffset = 1.5, .shadow = kDeepBlue};

} // namespace

// The marker lies over a whole row of the line-up panel, so its black ground
// hides the portrait and name beneath while the plate glows out of it.
void drawWinnerMarker(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, kBlack.toColor());
    const QRectF plate = area.adjusted(kGlowWidth + 1, kGlowWidth + 1, -kGlowWidth - 1, -kGlowWidth - 1);

    // The glow is a stack of ever wider, ever fainter rings around the plate.
    painter.setBrush(Qt::NoBrush);
    for (int ring = static_cast<int>(kGlowWidth); ring >= 1; --ring) {
        QColor glow = kGlowBlue.toColor();
        glow.setAlphaF(0.9F / static_cast<float>(ring));
        painter.setPen(QPen(glow, 2.0 * ring));
        painter.drawRoundedRect(plate, kCornerRadius, kCornerRadius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlateBlue.toColor());
    painter.drawRoundedRect(plate, kCornerRadius, kCornerRadius);

    drawLettering(painter, plate.adjusted(4, 2, -4, -2), QStringLiteral("WINNER!"), kMarkerLettering);
}

} // namespace wdx
