#pragma once

namespace wdx {

// Lets SIGTERM, SIGINT, SIGHUP (a closed terminal) and SIGQUIT end the game as
// its close box does: the event loop stops, every window closes and the
// program returns 128 plus the signal's number, the status a shell expects of
// a program stopped by that signal. A user who allows core files asks QUIT
// for one, which is worth having only as the signal finds the game, so then
// QUIT keeps its own way: it stops the game at once and leaves a core.
// Call it once the application object exists.
void quitOnTerminationSignals();

// Whether the user allows core files (a core size limit above zero).
bool coreWanted();

} // namespace wdx
