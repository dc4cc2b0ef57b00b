#include "race/AttachRace.h"

#include "table/MainForm.h"

namespace wdx {

void attachRace(MainForm&) {}

} // namespace wdx
