#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <map>

class QPainter;

namespace wdx {

// One picture of the game: a fixed size in logical pixels and the drawing that
// makes it. It is drawn afresh for each device pixel ratio it is shown at, so
// it stays sharp on high-DPI screens, and kept once drawn. Pictures are handed
// out by reference and never copied; a control holds the very picture it was given.
class Artwork {
public:
    using Drawing = std::function<void(QPainter&)>;

    Artwork(QSize size, Drawing drawing);
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    // The picture rendered for a device pixel ratio, drawn on first use.
    const QPixmap& pixmap(qreal devicePixelRatio) const;

    // The picture as an image at the given ratio, for tests and the icon.
    QImage image(qreal devicePixelRatio = 1.0) const;

private:
    QSize m_size;
    Drawing m_drawing;
    mutable std::map<qreal, QPixmap> m_rendered;
};

} // namespace wdx
