#pragma once

namespace wdx {

class MainForm;

// "2. Begin Race": takes the stakes out of the purses, marks the players who
// take no part, dims every betting control and starts the race.
void Command2_Click(MainForm& main);

} // namespace wdx
