#pragma once

#include "toolkit/drawing/Fonts.h"
#include "toolkit/drawing/Rgb.h"

#include <functional>
#include <string_view>

namespace wdx {

class Artwork;

// Turns a picture's name in a layout table into its picture.
using PictureResolver = std::function<const Artwork*(std::string_view)>;

enum class Kind { Picture, Label, Shape, Line };

// Looks and states a control can be built with, combined as bits.
namespace look {
inline constexpr unsigned Opaque = 1u << 0;    // a label fills its ground
inline constexpr unsigned Centred = 1u << 1;   // a label's text is centred
inline constexpr unsigned Border = 1u << 2;    // a one-pixel black border
inline constexpr unsigned Stretched = 1u << 3; // a picture fills its control
inline constexpr unsigned Hidden = 1u << 4;
inline constexpr unsigned Disabled = 1u << 5;
inline constexpr unsigned Rounded = 1u << 6;    // a shape with rounded corners
inline constexpr unsigned Dotted = 1u << 7;     // a dotted line
inline constexpr unsigned Borderless = 1u << 8; // a shape without its thick border
} // namespace look

// One row of a window's layout table. Places are in twips. A line runs from
// (left, top) to (x2, y2).
struct ControlSpec {
    int depth; // in the stacking order: 1 lies on top
    std::string_view name;
    Kind kind;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned flags = 0;
    std::string_view text = {}; // a label's text, or the name of a picture's picture
    FontSpec font = {};
    Rgb colour = kWhite; // a label's text, a shape's fill, a line's colour
    Rgb back = kBlack;   // an opaque label's ground
    int lineWidth = 1;   // in pixels
    int x2 = 0;
    int y2 = 0;
};

struct TimerSpec {
    std::string_view name;
    int periodMs;
    bool enabled;
};

} // namespace wdx
