#pragma once

namespace wdx {

// Lets SIGTERM and SIGINT end the game as its close box does: the event loop
// stops, every window closes and the program returns 128 plus the signal's
// number, the status a shell expects of a program stopped by that signal.
// Call it once the application object exists.
void quitOnTerminationSignals();

} // namespace wdx
