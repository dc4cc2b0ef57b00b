#include "wager/AttachSettlement.h"

#include "table/MainForm.h"
#include "wager/Settlement.h"

namespace wdx {

void attachSettlement(MainForm& main) {
    main.command3.onClick = [&main] { Command3_Click(main); };
}

} // namespace wdx
