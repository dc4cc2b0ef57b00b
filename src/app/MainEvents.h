#pragma once

#include <span>
#include <string_view>

namespace wdx {

class Game;

// The events of the main window that the game answers.
enum class Event { Load, Unload, Click, Change, Tick };

// One event of one control, and the handler that answers it. The window itself
// is named `main`.
struct EventHandler {
    std::string_view control;
    Event event;
    void (*handler)(Game&);
};

// Every event of the main window that the game handles, and its handler: the
// one place to find who answers a click, a change or a tick.
std::span<const EventHandler> mainEvents();

// Sets every handler but the load step's on the main window's controls and
// timers; a row that names no such control throws std::invalid_argument.
void attachMainEvents(Game& game);

// Runs the main window's load step.
void loadMainWindow(Game& game);

} // namespace wdx
