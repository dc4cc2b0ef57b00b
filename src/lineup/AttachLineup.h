#pragma once

namespace wdx {

class MainForm;

// Sets the handlers of the line-up draw on "1. Place Bets".
void attachLineup(MainForm& main);

} // namespace wdx
