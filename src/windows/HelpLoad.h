#pragma once

namespace wdx {

class HelpWindow;
class MainWindow;

namespace help {

// The help window's load step, run each time the window is created.
void Form_Load(HelpWindow& help, MainWindow& main);

} // namespace help

} // namespace wdx
