#include "wager/AttachWagering.h"

#include "table/MainForm.h"

namespace wdx {

void attachWagering(MainForm&) {}

} // namespace wdx
