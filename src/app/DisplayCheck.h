#pragma once

namespace wdx {

// Whether the environment names a display to show the game on.
bool displayAvailable();

// The colour depth of the screen the game opens on, in bits a pixel, or 0
// when there is no screen. Qt cannot paint on a screen of fewer than 16.
int screenDepth();
constexpr int kLeastScreenDepth = 16;

// Turns Qt's fatal start-up errors, such as a display that cannot be reached,
// into one clear line and exit status 1 instead of an abort.
void installFatalErrorHandler();

} // namespace wdx
