#pragma once

namespace wdx {

class HelpForm;
class MainForm;

// The help window's load step, run each time the window is created.
void Form_Load(HelpForm& help, MainForm& main);

} // namespace wdx
