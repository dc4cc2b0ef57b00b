#include "windows/InfoLayout.h"

#include <array>

namespace wdx {
namespace {

using namespace look;

constexpr FontSpec kSmall{Face::Arial, 8.25, FontStyle::Regular};
constexpr FontSpec kAddress{Face::Arial, 9.75, FontStyle::Regular};
constexpr FontSpec kCaption{Face::Arial, 9.75, FontStyle::Bold};

// A sparkle is a borderless grey dot of 5 x 3 pixels.
constexpr unsigned kSparkle = Rounded | Borderless | Hidden;

// clang-format off
constexpr std::array<ControlSpec, 10> kInfoLayout{{
    // The hot spot: an empty label just above the panel's top-left corner that
    // nothing on screen gives away.
    {.depth = 1,  .name = "Label3",  .kind = Kind::Label,   .left = 810,  .top = 240,  .width = 195,  .height = 255,  .flags = Centred, .font = kSmall, .colour = kGrey},
    {.depth = 2,  .name = "Label2",  .kind = Kind::Label,   .left = 810,  .top = 3060, .width = 3225, .height = 255,  .flags = Centred, .text = "Whiskerdash (Ver 5.0)", .font = kSmall, .colour = kGrey},
    {.depth = 3,  .name = "Line1",   .kind = Kind::Line,    .left = 1560, .top = 540,  .flags = Hidden, .colour = kGrey, .lineWidth = 2, .x2 = 1560, .y2 = 3000},
    // The address runs past the window's right edge and is cut there.
    {.depth = 4,  .name = "Label1",  .kind = Kind::Label,   .left = 2370, .top = 3840, .width = 2775, .height = 255,  .text = "quillfen.example", .font = kAddress, .colour = kGrey},
    {.depth = 5,  .name = "Label11", .kind = Kind::Label,   .left = 120,  .top = 3810, .width = 585,  .height = 255,  .text = "close.", .font = kCaption},
    {.depth = 6,  .name = "Shape4",  .kind = Kind::Shape,   .left = 1290, .top = 990,  .width = 75,   .height = 45,   .flags = kSparkle, .colour = kGrey},
    {.depth = 7,  .name = "Shape3",  .kind = Kind::Shape,   .left = 3510, .top = 2370, .width = 75,   .height = 45,   .flags = kSparkle, .colour = kGrey},
    {.depth = 8,  .name = "Shape1",  .kind = Kind::Shape,   .left = 2310, .top = 2550, .width = 75,   .height = 45,   .flags = kSparkle, .colour = kGrey},
    {.depth = 9,  .name = "Image1",  .kind = Kind::Picture, .left = 1350, .top = 1380, .width = 2115, .height = 555,  .text = "productLogo"},
    {.depth = 10, .name = "Shape2",  .kind = Kind::Shape,   .left = 810,  .top = 540,  .width = 3255, .height = 2475, .flags = Borderless, .colour = kDarkGrey},
}};

// The hot spot is left out on purpose: it stays a secret to the keyboard and
// the screen reader as it is to the eye. The address says what it is, so that
// a screen reader, which reads a dialog's texts of three words and more as it
// opens, reads it too.
constexpr std::array<AccessSpec, 4> kInfoReading{{
    {.control = "Image1",  .role = Role::Graphic, .name = "WHISKERDASH, THE RAT RACING GAME"},
    {.control = "Label2",  .role = Role::Text,    .name = ""},
    {.control = "Label1",  .role = Role::Text,    .name = "Web address"},
    {.control = "Label11", .role = Role::Button,  .name = "close.", .key = Qt::Key_Escape, .desktopKey = QKeySequence::Close},
}};

constexpr std::array<TimerSpec, 2> kInfoTimers{{
    {"timer1", 22, true},
    {"Timer2", 300, true},
}};
// clang-format on

} // namespace

const Form::WindowSpec kInfoWindow{.title = "WDX info...",
                                   .width = 4770,
                                   .height = 4155,
                                   .background = kBlack,
                                   .border = Form::Border::FixedDialog,
                                   .placement = Form::Placement::SystemDefault,
                                   .reading = kInfoReading};

std::span<const ControlSpec> infoLayout() { return kInfoLayout; }
std::span<const TimerSpec> infoTimers() { return kInfoTimers; }

} // namespace wdx
