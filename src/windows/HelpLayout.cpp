#include "windows/HelpLayout.h"

#include <array>

namespace wdx {
namespace {

using namespace look;

constexpr FontSpec kStep{Face::Arial, 9.75, FontStyle::Bold};
constexpr FontSpec kTip{Face::Arial, 9.0, FontStyle::Bold};
constexpr FontSpec kPurse{Face::MsSansSerif, 13.5, FontStyle::Bold};
constexpr FontSpec kWinner{Face::Arial, 20.25, FontStyle::Bold};

constexpr Rgb kDarkRed{192, 0, 0};
constexpr Rgb kDarkBlue{0, 0, 192};

constexpr unsigned kBox = Opaque | Centred; // a black box with centred white text

// The bands reach alternately past the right and the left edge of the window,
// so each shows its thick border on three sides only.
// clang-format off
constexpr std::array<ControlSpec, 25> kHelpLayout{{
    // Below the bands, on the window's own ground.
    {.depth = 1,  .name = "Label11", .kind = Kind::Label,   .left = 120,  .top = 5820, .width = 585,  .height = 255,  .text = "close.", .font = kStep},
    {.depth = 2,  .name = "Image3",  .kind = Kind::Picture, .left = 5580, .top = 5490, .width = 2115, .height = 555},

    // The grey band: three tips.
    {.depth = 3,  .name = "Label10", .kind = Kind::Label,   .left = 300,  .top = 5010, .width = 7215, .height = 255,  .text = "3. Always be on the look out for the secret rats!", .font = kTip},
    {.depth = 4,  .name = "Label9",  .kind = Kind::Label,   .left = 300,  .top = 4800, .width = 7215, .height = 255,  .text = "2. Don't be afraid to take a chance!", .font = kTip},
    {.depth = 5,  .name = "Label8",  .kind = Kind::Label,   .left = 300,  .top = 4590, .width = 7215, .height = 255,  .text = "1. A rat with better odds may be more likely to win, but the pay off will not be as high.", .font = kTip},
    {.depth = 6,  .name = "Label7",  .kind = Kind::Label,   .left = 300,  .top = 4350, .width = 3405, .height = 255,  .text = "REMEMBER...", .font = kStep},
    {.depth = 7,  .name = "Shape4",  .kind = Kind::Shape,   .left = -330, .top = 4230, .width = 8025, .height = 1125, .colour = kGrey},

    // The blue band: the fourth step and an example purse.
    {.depth = 8,  .name = "Label6",  .kind = Kind::Label,   .left = 2880, .top = 3060, .width = 4725, .height = 585,  .text = "4. Press #3 \"Next Race\" to collect your winnings and begin the next race!", .font = kStep},
    {.depth = 9,  .name = "cash2",   .kind = Kind::Label,   .left = 6510, .top = 3570, .width = 1275, .height = 375,  .flags = kBox, .text = "200", .font = kPurse},
    {.depth = 10, .name = "Label22", .kind = Kind::Label,   .left = 6300, .top = 3570, .width = 315,  .height = 375,  .flags = kBox, .text = "$", .font = kPurse},
    {.depth = 11, .name = "Image2",  .kind = Kind::Picture, .left = 4920, .top = 3570, .width = 1290, .height = 390},
    {.depth = 12, .name = "button3", .kind = Kind::Picture, .left = 420,  .top = 3030, .width = 2370, .height = 885},
    {.depth = 13, .name = "Shape3",  .kind = Kind::Shape,   .left = 180,  .top = 2910, .width = 8025, .height = 1125, .colour = kDarkBlue},

    // The gold band: the race and an example winner display.
    {.depth = 14, .name = "Label5",  .kind = Kind::Label,   .left = 6870, .top = 1860, .width = 525,  .height = 495,  .flags = kBox, .text = "?", .font = kWinner},
    {.depth = 15, .name = "Label4",  .kind = Kind::Label,   .left = 3150, .top = 1950, .width = 1695, .height = 255,  .text = "Watch the race!", .font = kStep},
    {.depth = 16, .name = "Image1",  .kind = Kind::Picture, .left = 5160, .top = 1860, .width = 1650, .height = 480},
    {.depth = 17, .name = "button2", .kind = Kind::Picture, .left = 420,  .top = 1680, .width = 2370, .height = 885},
    {.depth = 18, .name = "Shape2",  .kind = Kind::Shape,   .left = -330, .top = 1560, .width = 8025, .height = 1125, .colour = kYellow},

    // The red band: the first three steps, an example chip and pick button.
    {.depth = 19, .name = "Label3",  .kind = Kind::Label,   .left = 2880, .top = 840,  .width = 3105, .height = 255,  .text = "3. Press #2 \"Begin Race\"", .font = kStep},
    {.depth = 20, .name = "buck",    .kind = Kind::Picture, .left = 6180, .top = 840,  .width = 585,  .height = 345,  .flags = Border},
    {.depth = 21, .name = "rat",     .kind = Kind::Picture, .left = 6870, .top = 720,  .width = 900,  .height = 480,  .flags = Border},
    {.depth = 22, .name = "Label2",  .kind = Kind::Label,   .left = 2880, .top = 600,  .width = 3105, .height = 255,  .text = "2. Select a dollar amout to bet.", .font = kStep},
    {.depth = 23, .name = "Label1",  .kind = Kind::Label,   .left = 2880, .top = 360,  .width = 3405, .height = 255,  .text = "1. Select the rat you think will win.", .font = kStep},
    {.depth = 24, .name = "button1", .kind = Kind::Picture, .left = 420,  .top = 330,  .width = 2370, .height = 885},
    {.depth = 25, .name = "Shape1",  .kind = Kind::Shape,   .left = 180,  .top = 210,  .width = 7785, .height = 1125, .colour = kDarkRed},
}};

// The rules read band by band, each step's button before its words; the
// captions read as their own words, and the examples as the chip and the pick
// button they show. The last step, which tells of the keys that press, goes
// on to the keys that read the table again.
constexpr std::array<AccessSpec, 20> kHelpReading{{
    {.control = "button1", .role = Role::Graphic, .name = "1. Place Bets"},
    {.control = "Label1",  .role = Role::Text,    .name = ""},
    {.control = "Label2",  .role = Role::Text,    .name = ""},
    {.control = "buck",    .role = Role::Graphic, .name = "%1 chip"},
    {.control = "rat",     .role = Role::Graphic, .name = "%1"},
    {.control = "Label3",  .role = Role::Text,    .name = ""},
    {.control = "button2", .role = Role::Graphic, .name = "2. Begin Race"},
    {.control = "Label4",  .role = Role::Text,    .name = ""},
    {.control = "Image1",  .role = Role::Graphic, .name = "WINNER!"},
    {.control = "Label5",  .role = Role::Text,    .name = "Example winner"},
    {.control = "button3", .role = Role::Graphic, .name = "3. Next Race"},
    {.control = "Label6",  .role = Role::Text,    .name = "", .value = "%1 L, P and R read the line-up, the purses and the race again, and press nothing."},
    {.control = "Image2",  .role = Role::Graphic, .name = "Player 2"},
    {.control = "cash2",   .role = Role::Text,    .name = "Example purse", .value = "$%1", .valueWordsIn = "Label22"},
    {.control = "Label7",  .role = Role::Text,    .name = ""},
    {.control = "Label8",  .role = Role::Text,    .name = ""},
    {.control = "Label9",  .role = Role::Text,    .name = ""},
    {.control = "Label10", .role = Role::Text,    .name = ""},
    {.control = "Image3",  .role = Role::Graphic, .name = "WHISKERDASH, THE RAT RACING GAME"},
    {.control = "Label11", .role = Role::Button,  .name = "close.", .key = Qt::Key_Escape, .desktopKey = QKeySequence::Close},
}};

constexpr std::array<TimerSpec, 1> kHelpTimers{{
    {"Timer1", 750, true},
}};
// clang-format on

} // namespace

const Form::WindowSpec kHelpWindow{.title = "WDX help...",
                                   .width = 7845,
                                   .height = 6150,
                                   .background = kDarkGrey,
                                   .border = Form::Border::FixedDialog,
                                   .placement = Form::Placement::SystemDefault,
                                   .reading = kHelpReading};

std::span<const ControlSpec> helpLayout() { return kHelpLayout; }
std::span<const TimerSpec> helpTimers() { return kHelpTimers; }

} // namespace wdx
