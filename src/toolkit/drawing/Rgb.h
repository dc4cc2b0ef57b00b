/*
 * Names fixed colours as compile-time triples that compare by value and turn into a QColor on
 * request.
 */
#pragma once

#include <QColor>

namespace wdx {

// A 24-bit colour that can stand in constexpr layout tables.
struct Rgb {
    // Each component runs from 0 to 255; QColor makes an invalid colour of a triple that leaves
    // that range.
    int red = 0;
    int green = 0;
    int blue = 0;

    QColor toColor() const { return QColor(red, green, blue); }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWindowColour{255, 255, 255};
inline constexpr Rgb kWindowTextColour{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kDarkGrey{64, 64, 64};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGold{255, 205, 21};

} // namespace wdx
