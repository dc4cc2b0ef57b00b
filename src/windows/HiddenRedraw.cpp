#include "windows/HiddenRedraw.h"

#include "pictures/PictureStore.h"
#include "table/MainForm.h"

namespace wdx {

// Nothing ever hides or disables "G" again, so a second double-click changes
// nothing.
void Label3_DblClick(MainForm& main) {
    main.Label15.setEnabled(true);
    main.Label15.setVisible(true);
}

// Only "1. Place Bets" comes alive: during betting "2. Begin Race" stays lit
// beside it, and during a race the runners run on.
void Label15_Click(MainForm& main) {
    main.command1.setEnabled(true);
    main.command1.setPicture(&storedPicture("command1"));
}

} // namespace wdx
