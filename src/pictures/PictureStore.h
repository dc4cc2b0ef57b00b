#pragma once

#include "toolkit/drawing/Artwork.h"

#include <string_view>

namespace wdx {

// The store of the 77 named pictures. Each name holds one picture, built the
// first time it is asked for and the same on every later call, so a control that
// was given a stored picture can be recognised by identity.
const Artwork& storedPicture(std::string_view name);

// The stored picture of a name, or nullptr for a name the store does not hold.
const Artwork* findStoredPicture(std::string_view name);

} // namespace wdx
