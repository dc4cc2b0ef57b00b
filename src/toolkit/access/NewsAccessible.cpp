#include "toolkit/access/NewsAccessible.h"

namespace wdx {

// Said as it appears, and never shown: the table does not draw it, so a
// screen reader's review of what the window shows passes it by.
QAccessible::State NewsAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = true;
    return state;
}

} // namespace wdx
