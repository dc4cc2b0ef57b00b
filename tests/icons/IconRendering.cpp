/*
 * Renders an SVG file into a square premultiplied image on a transparent ground, and forms the
 * file names for its stored pixels.
 */
#include "IconRendering.h"

#include <QPainter>
#include <QSvgRenderer>

namespace wdx {

QImage renderedIcon(const QString& svgPath, int size) {
    QSvgRenderer horn(svgPath);
    if (!horn.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    horn.render(&painter);
    // Painting ends before the image is returned, so no painter is still active on it.
    painter.end();
    return image;
}

QString packedPixelsFileName(int size) { return QStringLiteral("whiskerdash-%1.rgba.zlib").arg(size); }

QString startUpPixelsFileName() {
    return QStringLiteral("whiskerdash-%1.rgba").arg(WHISKERDASH_START_UP_ICON_SIZE);
}

} // namespace wdx
