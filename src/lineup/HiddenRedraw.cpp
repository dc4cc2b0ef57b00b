#include "lineup/HiddenRedraw.h"

#include "table/MainWindow.h"

namespace wdx {

// Nothing ever hides or disables "G" again, so a second double-click changes
// nothing.
void info::Label3_DblClick(MainWindow& main) {
    main.Label15.setEnabled(true);
    main.Label15.setVisible(true);
}

// Only "1. Place Bets" comes alive: during betting "2. Begin Race" stays lit
// beside it, and during a race the runners run on.
void main::Label15_Click(MainWindow& main) { main.table().light(BigButton::PlaceBets, Lighting::Lit); }

} // namespace wdx
