#pragma once

namespace wdx {

class MainWindow;

namespace main {

// "2. Begin Race": takes the stakes out of the purses, marks the players who
// take no part, dims every betting control and starts the race.
void Command2_Click(MainWindow& main);

} // namespace main

} // namespace wdx
