#pragma once

namespace wdx {

// Whether the environment names a display to show the game on.
bool displayAvailable();

// Turns Qt's fatal start-up errors, such as a display that cannot be reached,
// into one clear line and exit status 1 instead of an abort.
void installFatalErrorHandler();

} // namespace wdx
