#include "toolkit/access/NewsAccessible.h"

namespace wdx {

QAccessible::State NewsAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

} // namespace wdx
