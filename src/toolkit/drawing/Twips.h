#pragma once

#include <QPointF>
#include <QRectF>

namespace wdx {

// Every place and size of the layout is kept in twips, as the forms are laid out;
// they become logical pixels only when drawn.
inline constexpr int kTwipsPerPixel = 15;

constexpr double toPixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

inline QRectF twipsToPixels(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace wdx
