#include "wager/AttachSettlement.h"

#include "table/MainForm.h"

namespace wdx {

void attachSettlement(MainForm&) {}

} // namespace wdx
