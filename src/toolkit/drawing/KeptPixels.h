#pragma once

#include <QImage>

namespace wdx {

// How a picture's pixels are kept once drawn.
enum class Keeping {
    // In as few bytes as draw the very same pixels: a colour table where the
    // picture has no more than 256 colours, three bytes a pixel where it has
    // no see-through pixel, four otherwise.
    Small,
    // In the window's own form, which a paint copies as it is: for the
    // pictures drawn on every frame, where the paint's time counts most.
    Quick,
};

// The pixels of an image drawn in premultiplied ARGB, kept as asked, with its
// device pixel ratio; a copy in any case, which holds none of the drawn
// image's paint engine.
QImage keptPixels(const QImage& drawn, Keeping keeping);

} // namespace wdx
