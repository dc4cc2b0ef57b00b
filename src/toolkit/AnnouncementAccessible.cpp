/*
 * Answers a screen reader from the row's current announcement, asked for afresh at every query, so
 * the notification turns invisible once that announcement is empty.
 */
#include "toolkit/AnnouncementAccessible.h"

#include "toolkit/FormAccess.h"
#include "toolkit/ReadingOrder.h"

namespace wdx {

QString AnnouncementAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_access.order().announcement(m_item) : QString();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = m_access.order().announcement(m_item).isEmpty();
    return state;
}

} // namespace wdx
