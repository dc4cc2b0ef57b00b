#pragma once

namespace wdx {

class MainForm;

// "3. Next Race": pays every winning pick, clears the race from the table and
// hands play back to "1. Place Bets".
void Command3_Click(MainForm& main);

} // namespace wdx
