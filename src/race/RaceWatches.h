#pragma once

namespace wdx {

class MainWindow;

// Lets the finish watch and the winner check sleep until a runner's place
// could wake them.
void watchRunners(MainWindow& main);

} // namespace wdx
