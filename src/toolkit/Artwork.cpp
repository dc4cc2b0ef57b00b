#include "toolkit/Artwork.h"

#include <QPainter>

#include <cmath>

namespace wdx {

Artwork::Artwork(QSize size, Drawing drawing) : m_size(size), m_drawing(std::move(drawing)) {}

QImage Artwork::image(qreal devicePixelRatio) const {
    const QSize pixels(static_cast<int>(std::ceil(m_size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(m_size.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_drawing(painter);
    return image;
}

const QPixmap& Artwork::pixmap(qreal devicePixelRatio) const {
    auto found = m_rendered.find(devicePixelRatio);
    if (found == m_rendered.end())
        found = m_rendered.emplace(devicePixelRatio, QPixmap::fromImage(image(devicePixelRatio))).first;
    return found->second;
}

} // namespace wdx
