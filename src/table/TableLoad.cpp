#include "table/TableLoad.h"

#include "table/MainWindow.h"

namespace wdx {
namespace {

constexpr int kStartingPurse = 200;

} // namespace

void main::Form_Load(MainWindow& main) {
    main.Shape1.setFill(kGold);
    main.Shape7.setFill(kGold);
    main.Shape8.setFill(kGold);
    for (int player = 1; player <= kPlayers; ++player)
        main.table().setPurse(player, kStartingPurse);
}

// Closing the table ends the game at once, in any phase: nothing is asked and
// nothing is saved.
void main::Form_Unload(MainWindow& main) {
    if (main.services().endProgram)
        main.services().endProgram();
}

void main::Image10_Click(MainWindow& main) { Form_Unload(main); }

} // namespace wdx
