#pragma once

#include "toolkit/drawing/Artwork.h"

#include <string_view>

namespace wdx {

// The main window's own pictures, which are not in the picture store.
enum class WindowPicture {
    PlaceholderPortrait,
    WinnerCaption, // "WINNER:" 110 x 32
    ShortLogo,     // "WDX" 85 x 54
    WinnerMarker,  // "WINNER!" 146 x 54
    RaceNumber,    // "RACE #" 71 x 24
    Exit,          // 28 x 26, transparent around the button
    ProductLogo,   // "Whiskerdash" 141 x 37
    TrackBanner,   // "QUILLFEN DOWNS" 24 x 176
    PlayerOne,     // "Player I" 80 x 26
    PlayerTwo,     // "Player II" 86 x 26
    YourRatRed,    // 92 x 25
    YourBetRed,    // 90 x 22
    YourRatBlue,   // 92 x 25
    YourBetBlue,   // 90 x 22
};

const Artwork& windowPicture(WindowPicture which);

// The same pictures by the names the layout tables use ("placeholder", "exit", …);
// nullptr for a name that is not one of them.
const Artwork* findWindowPicture(std::string_view name);

} // namespace wdx
