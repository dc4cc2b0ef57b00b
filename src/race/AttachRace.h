#pragma once

namespace wdx {

class MainForm;

// Sets the handlers of the race steps, the finish watch, the winner check and its marker.
void attachRace(MainForm& main);

} // namespace wdx
