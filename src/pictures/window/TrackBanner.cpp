#include "pictures/window/Emblems.h"

#include "pictures/window/Lettering.h"

#include <QPainter>

namespace wdx {
namespace {

constexpr Lettering kBannerLettering{
    .face = Typeface::ArialNarrow, .pixelSize = 21, .style = FontStyle::Bold, .fill = kBlack};

} // namespace

// The name of the course stands on the track past the finish, written down the
// banner: the words are laid out across and the picture turned a quarter turn
// clockwise, so their tops face the right edge.
void drawTrackBanner(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, kWhite.toColor());
    painter.save();
    painter.translate(area.topRight());
    painter.rotate(90);
    const QRectF across(0, 0, area.height(), area.width());
    drawLettering(painter, across.adjusted(4, 1, -4, -1), QStringLiteral("QUILLFEN DOWNS"), kBannerLettering);
    painter.restore();
}

} // namespace wdx
