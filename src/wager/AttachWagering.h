#pragma once

namespace wdx {

class MainForm;

// Sets the handlers of the picks, stakes and race start.
void attachWagering(MainForm& main);

} // namespace wdx
