#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <tuple>

class QPainter;

namespace wdx {

// One picture of the game: a fixed size in logical pixels and the drawing that
// makes it. It is drawn afresh for each device pixel ratio and each size it is
// shown at, so it stays sharp on high-DPI screens and in the small boxes that
// shrink it, and kept once drawn. Pictures are handed
// out by reference and never copied; a control holds the very picture it was given.
class Artwork {
public:
    using Drawing = std::function<void(QPainter&)>;

    Artwork(QSize size, Drawing drawing);
    ~Artwork();
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    // The picture rendered for a device pixel ratio, drawn on first use; with a
    // size, drawn stretched to fill that many logical pixels.
    const QPixmap& pixmap(qreal devicePixelRatio) const { return pixmap(devicePixelRatio, m_size); }
    const QPixmap& pixmap(qreal devicePixelRatio, QSize size) const;

    // The picture as an image at the given ratio and size, for tests and the icon.
    QImage image(qreal devicePixelRatio = 1.0) const { return image(devicePixelRatio, m_size); }
    QImage image(qreal devicePixelRatio, QSize size) const;

    // How many rendered pixmaps every picture of the program holds between them,
    // so a long game can show that the cache stops growing.
    static std::size_t renderedCount();

    // Frees every picture's drawings at ratios other than these, the ratios
    // that the windows draw at now, and tells how many it freed.
    static std::size_t keepOnlyRatios(std::span<const qreal> ratios);

private:
    QSize m_size;
    Drawing m_drawing;
    mutable std::map<std::tuple<qreal, int, int>, QPixmap> m_rendered;
};

} // namespace wdx
