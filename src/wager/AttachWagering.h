#pragma once

namespace wdx {

class MainForm;

// Sets the handlers of the picks, stakes, race start and settlement.
void attachWagering(MainForm& main);

} // namespace wdx
