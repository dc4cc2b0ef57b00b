#include "lineup/AttachLineup.h"

#include "table/MainForm.h"

namespace wdx {

void attachLineup(MainForm&) {}

} // namespace wdx
