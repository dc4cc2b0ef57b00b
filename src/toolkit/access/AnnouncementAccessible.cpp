#include "toolkit/access/AnnouncementAccessible.h"

#include "toolkit/access/ReadingOrder.h"

namespace wdx {

QString AnnouncementAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_view.order.announcement(m_item) : QString();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // Said as it appears, and never shown, as the news is: the announcing
    // control shows what it tells.
    state.invisible = true;
    return state;
}

} // namespace wdx
