#pragma once

namespace wdx {

// Lets Qt's desktop bridge join the desktop's accessibility bus whenever the
// bus is there, even when no screen reader runs yet. Call before the
// application object is made.
void joinAccessibilityBusWhenItComes();

} // namespace wdx
