#pragma once

#include "toolkit/drawing/KeptPixels.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <tuple>

class QPainter;

namespace wdx {

class ImageDrawing;

// One picture of the game: a fixed size in logical pixels and the drawing that
// makes it. It is drawn afresh for each device pixel ratio and each size it is
// shown at, so it stays sharp on high-DPI screens and in the small boxes that
// shrink it, and kept once drawn. Pictures are handed
// out by reference and never copied; a control holds the very picture it was given.
class Artwork {
public:
    using Drawing = std::function<void(QPainter&)>;

    // `words` are what the picture shows written on it, for a player who
    // cannot see it; empty for a picture without words.
    Artwork(QSize size, Drawing drawing, QString words = {}, Keeping keeping = Keeping::Small);
    ~Artwork();
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    const QString& words() const { return m_words; }

    // The picture rendered for a device pixel ratio, drawn on first use and kept
    // as its Keeping asks; with a size, drawn stretched to fill that many
    // logical pixels.
    const KeptPixels& pixels(qreal devicePixelRatio) const { return pixels(devicePixelRatio, m_size); }
    const KeptPixels& pixels(qreal devicePixelRatio, QSize size) const;

    // Draws the picture for a device pixel ratio and size before it is asked
    // for: on a drawing thread while DrawingThreads run, here and now
    // otherwise. Asking for the pixels then takes that drawing, or waits for it.
    void drawAhead(qreal devicePixelRatio) const { drawAhead(devicePixelRatio, m_size); }
    void drawAhead(qreal devicePixelRatio, QSize size) const;

    // The picture as drawn, in premultiplied ARGB, at the given ratio and size.
    QImage image(qreal devicePixelRatio = 1.0) const { return image(devicePixelRatio, m_size); }
    QImage image(qreal devicePixelRatio, QSize size) const;

    // How many renderings every picture of the program holds between them,
    // those still being drawn ahead included, so a long game can show that the
    // cache stops growing.
    static std::size_t renderedCount();

    // Frees every picture's drawings at ratios other than these, the ratios
    // that the windows draw at now, and tells how many it freed.
    static std::size_t keepOnlyRatios(std::span<const qreal> ratios);

private:
    using Key = std::tuple<qreal, int, int>;

    QSize m_size;
    Drawing m_drawing;
    QString m_words;
    Keeping m_keeping;
    mutable std::map<Key, KeptPixels> m_rendered;
    // The drawings begun on drawing threads and not yet asked for.
    mutable std::map<Key, std::shared_ptr<ImageDrawing>> m_drawingAhead;
};

} // namespace wdx
