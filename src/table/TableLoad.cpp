#include "table/TableLoad.h"

#include "table/MainForm.h"

namespace wdx {

void Form_Load(MainForm& main) {
    main.Shape1.setFill(kGold);
    main.Shape7.setFill(kGold);
    main.Shape8.setFill(kGold);
    main.cash1.setText(QStringLiteral("200"));
    main.cash2.setText(QStringLiteral("200"));
}

// Closing the table ends the game at once, in any phase: nothing is asked and
// nothing is saved.
void Form_Unload(MainForm& main) {
    if (main.services().endProgram)
        main.services().endProgram();
}

void Image10_Click(MainForm& main) { Form_Unload(main); }

void attachTable(MainForm& main) {
    main.window().onClose = [&main] { Form_Unload(main); };
    main.Image10.onClick = [&main] { Image10_Click(main); };
}

} // namespace wdx
