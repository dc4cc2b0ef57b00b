#pragma once

#include <QColor>
#include <QImage>

#include <functional>

namespace wdx {

// How many pixels of an image `counts` picks out.
inline int countPixels(const QImage& image, const std::function<bool(QColor)>& counts) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += counts(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// No pixel of the image would let what lies behind it show through.
inline bool isOpaque(const QImage& image) {
    return countPixels(image, [](QColor c) { return c.alpha() != 255; }) == 0;
}

} // namespace wdx
