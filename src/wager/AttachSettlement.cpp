/*
 * Ties the next race button to the settlement and the announcement of its outcome.
 */
#include "wager/AttachSettlement.h"

#include "table/MainForm.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "wager/Settlement.h"
#include "wager/SettlementNews.h"

namespace wdx {

void attachSettlement(MainForm& main) {
    main.command3.onClick = [&main] {
        // Constructed before the settlement clears stakes, picks and winner.
        const SettlementNews news(main);
        Command3_Click(main);
        main.window().access()->announce(news.after(main));
    };
}

} // namespace wdx
