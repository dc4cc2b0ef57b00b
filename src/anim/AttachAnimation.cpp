/*
 * Routes run2's ticks to run2_Timer, holding the form by reference.
 */
#include "anim/AttachAnimation.h"

#include "anim/RunningAnimation.h"
#include "table/MainForm.h"

namespace wdx {

void attachAnimation(MainForm& main) {
    main.run2.onTick = [&main] { run2_Timer(main); };
}

} // namespace wdx
