#pragma once

namespace wdx {

// Whether a picture button is lit, and so can be pressed, or dim.
enum class Lighting { Lit, Dim };

} // namespace wdx
