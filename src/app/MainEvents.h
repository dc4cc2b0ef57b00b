#pragma once

namespace wdx {

class Game;

// Sets every handler of the main window's table of events (MainEvents.cpp) but
// the load step's; a row that names no such control throws
// std::invalid_argument.
void attachMainEvents(Game& game);

// Runs the main window's load step.
void loadMainWindow(Game& game);

} // namespace wdx
