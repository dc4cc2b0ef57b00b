#include "toolkit/drawing/Artwork.h"

#include "toolkit/drawing/DrawingThreads.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>

namespace wdx {
namespace {

// Every picture alive, so that a drawing ratio no window uses can be freed in
// all of them at once. The set is never destroyed: stored pictures are freed
// at exit by holders built before the first picture, after any set would be.
std::set<const Artwork*>& livingArtworks() {
    static auto* living = new std::set<const Artwork*>;
    return *living;
}

// At a fractional ratio the picture's logical size rarely comes to whole device
// pixels. The image is rounded to whole pixels and the drawing stretched to fill
// it exactly, so no row or column is left half drawn. It reads nothing but what
// it is given, so a drawing thread can run it. The image keeps the paint engine
// that drew on it, with its stroke and fill buffers, for as long as its pixels
// live: some hundred kilobytes for every picture, so only copies of it are
// handed out or kept.
QImage drawImage(const Artwork::Drawing& drawing, QSize natural, qreal devicePixelRatio, QSize size) {
    const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio))),
                       std::max(1, static_cast<int>(std::lround(size.height() * devicePixelRatio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(static_cast<qreal>(pixels.width()) / natural.width(),
                      static_cast<qreal>(pixels.height()) / natural.height());
        drawing(painter);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// The drawing's pixels as a picture keeps them; a drawing thread can run it too.
KeptPixels drawKept(const Artwork::Drawing& drawing, QSize natural, Keeping keeping, qreal devicePixelRatio,
                    QSize size) {
    return KeptPixels(drawImage(drawing, natural, devicePixelRatio, size), keeping);
}

} // namespace

Artwork::Artwork(QSize size, Drawing drawing, QString words, Keeping keeping)
    : m_size(size), m_drawing(std::move(drawing)), m_words(std::move(words)), m_keeping(keeping) {
    livingArtworks().insert(this);
}

Artwork::~Artwork() { livingArtworks().erase(this); }

std::size_t Artwork::keepOnlyRatios(std::span<const qreal> ratios) {
    const auto unclaimed = [ratios](const auto& entry) {
        return std::find(ratios.begin(), ratios.end(), std::get<0>(entry.first)) == ratios.end();
    };
    std::size_t freed = 0;
    for (const Artwork* artwork : livingArtworks()) {
        freed += std::erase_if(artwork->m_rendered, unclaimed);
        freed += std::erase_if(artwork->m_drawingAhead, unclaimed);
    }
    return freed;
}

std::size_t Artwork::renderedCount() {
    std::size_t count = 0;
    for (const Artwork* artwork : livingArtworks())
        count += artwork->m_rendered.size() + artwork->m_drawingAhead.size();
    return count;
}

QImage Artwork::image(qreal devicePixelRatio, QSize size) const {
    return drawImage(m_drawing, m_size, devicePixelRatio, size).copy();
}

// The drawing thread gets its own copy of the drawing, so that it needs nothing
// of this picture while it draws.
void Artwork::drawAhead(qreal devicePixelRatio, QSize size) const {
    const Key key(devicePixelRatio, size.width(), size.height());
    if (m_rendered.contains(key) || m_drawingAhead.contains(key))
        return;
    if (!DrawingThreads::running()) {
        pixels(devicePixelRatio, size);
        return;
    }
    m_drawingAhead.emplace(key, ImageDrawing::begin([drawing = m_drawing, natural = m_size,
                                                     keeping = m_keeping, devicePixelRatio, size] {
                               return drawKept(drawing, natural, keeping, devicePixelRatio, size);
                           }));
}

const KeptPixels& Artwork::pixels(qreal devicePixelRatio, QSize size) const {
    const Key key(devicePixelRatio, size.width(), size.height());
    auto found = m_rendered.find(key);
    if (found != m_rendered.end())
        return found->second;
    if (auto ahead = m_drawingAhead.find(key); ahead != m_drawingAhead.end()) {
        found = m_rendered.emplace(key, ahead->second->take()).first;
        m_drawingAhead.erase(ahead);
        return found->second;
    }
    return m_rendered.emplace(key, drawKept(m_drawing, m_size, m_keeping, devicePixelRatio, size))
        .first->second;
}

} // namespace wdx
