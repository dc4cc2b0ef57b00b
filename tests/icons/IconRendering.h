#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace wdx {

// The sizes of the icon that the game carries, from the build.
inline constexpr std::array kIconSizes{WHISKERDASH_ICON_SIZES};

// The drawn icon rendered at one size by Qt's SVG renderer, or a null image
// when the file is no drawing that it can render.
QImage renderedIcon(const QString& svgPath, int size);

// The file name of the icon's packed pixels at one size, which the game carries.
QString packedPixelsFileName(int size);
// The file name of the plain pixels of the size the window maps with.
QString startUpPixelsFileName();

} // namespace wdx
