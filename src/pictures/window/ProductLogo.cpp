#include "pictures/window/Emblems.h"

#include "pictures/window/Lettering.h"

#include <QPainter>

namespace wdx {
namespace {

constexpr Rgb kLogoGround{63, 63, 63};
constexpr Rgb kLogoGrey{212, 212, 212};
constexpr Rgb kSmallPrintGrey{160, 160, 160};

constexpr Lettering kNameLettering{
    .pixelSize = 21, .style = FontStyle::Bold, .fill = kLogoGrey, .shadowOffset = 1.5};
constexpr Lettering kSmallPrint{
    .pixelSize = 8, .style = FontStyle::Bold, .fill = kSmallPrintGrey, .tracking = 1.2};

} // namespace

// The product name in heavy capitals over a hairline rule and a line of small
// print. It is shown on the lower panel here and on the grey panels of the
// about and help windows, whose grey its ground matches.
void drawProductLogo(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, kLogoGround.toColor());
    drawLettering(painter, QRectF(2, 1, area.width() - 4, 23), QStringLiteral("WHISKERDASH"), kNameLettering);
    painter.setPen(QPen(kSmallPrintGrey.toColor(), 1));
    painter.drawLine(QPointF(6, 25.5), QPointF(area.width() - 6, 25.5));
    drawLettering(painter, QRectF(2, 26, area.width() - 4, area.height() - 27),
                  QStringLiteral("THE RAT RACING GAME"), kSmallPrint);
}

} // namespace wdx
