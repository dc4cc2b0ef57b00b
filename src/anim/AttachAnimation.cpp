#include "anim/AttachAnimation.h"

#include "table/MainForm.h"

namespace wdx {

void attachAnimation(MainForm&) {}

} // namespace wdx
