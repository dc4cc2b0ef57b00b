/*
 * Makes command1 run the line-up draw on its own form, held by reference.
 */
#include "lineup/AttachLineup.h"

#include "lineup/LineupDraw.h"
#include "table/MainForm.h"

namespace wdx {

void attachLineup(MainForm& main) {
    main.command1.onClick = [&main] { Command1_Click(main); };
}

} // namespace wdx
