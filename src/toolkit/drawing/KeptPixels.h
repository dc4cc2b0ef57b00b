#pragma once

#include <QImage>

#include <vector>

class QPainter;
class QRectF;

namespace wdx {

// How a picture's pixels are kept once drawn.
enum class Keeping {
    // In as few bytes as draw the very same pixels: an opaque picture in bands
    // of whole rows, each band a colour table where its rows have no more than
    // 256 colours between them and three bytes a pixel where they have more;
    // a picture with see-through pixels as drawn.
    Small,
    // In one piece and the window's own form, which a paint copies row by row
    // as it is: for the pictures drawn on every frame, where the paint's time
    // counts most.
    Quick,
};

// The pixels of a picture drawn in premultiplied ARGB, kept as asked, at the
// drawing's device pixel ratio. They hold none of the drawn image's paint
// engine.
class KeptPixels {
public:
    KeptPixels(const QImage& drawn, Keeping keeping);

    QSize size() const { return m_size; }
    QSizeF deviceIndependentSize() const { return QSizeF(m_size) / m_ratio; }
    bool hasAlphaChannel() const { return m_bands.front().hasAlphaChannel(); }
    const std::vector<QImage>& bands() const { return m_bands; }

    // Draws the pixels filling a target in the painter's logical pixels. Where
    // they fall one to one on the device's, each band goes straight onto its
    // own rows; elsewhere they are put together first, so that a stretched
    // picture is sampled across the bands' edges as in one piece.
    void draw(QPainter& painter, const QRectF& target) const;

    // The pixels in one piece, in the form a paint takes them as drawn.
    QImage whole() const;

private:
    std::vector<QImage> m_bands;
    QSize m_size;
    qreal m_ratio;
};

} // namespace wdx
