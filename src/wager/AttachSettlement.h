#pragma once

namespace wdx {

class MainForm;

// Sets the handler of "3. Next Race", the settlement.
void attachSettlement(MainForm& main);

} // namespace wdx
