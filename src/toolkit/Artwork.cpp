#include "toolkit/Artwork.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wdx {

Artwork::Artwork(QSize size, Drawing drawing) : m_size(size), m_drawing(std::move(drawing)) {}

Artwork::~Artwork() { s_rendered -= m_rendered.size(); }

// At a fractional ratio the picture's logical size rarely comes to whole device
// pixels. The image is rounded to whole pixels and the drawing stretched to fill
// it exactly, so no row or column is left half drawn.
QImage Artwork::image(qreal devicePixelRatio, QSize size) const {
    const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio))),
                       std::max(1, static_cast<int>(std::lround(size.height() * devicePixelRatio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(static_cast<qreal>(pixels.width()) / m_size.width(),
                      static_cast<qreal>(pixels.height()) / m_size.height());
        m_drawing(painter);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    // The image keeps the paint engine that drew on it, with its stroke and fill
    // buffers, for as long as its pixels live: some hundred kilobytes for every
    // cached picture. A copy holds the pixels alone.
    return image.copy();
}

const QPixmap& Artwork::pixmap(qreal devicePixelRatio, QSize size) const {
    const auto key = std::make_tuple(devicePixelRatio, size.width(), size.height());
    auto found = m_rendered.find(key);
    if (found == m_rendered.end()) {
        found = m_rendered.emplace(key, QPixmap::fromImage(image(devicePixelRatio, size))).first;
        ++s_rendered;
    }
    return found->second;
}

} // namespace wdx
