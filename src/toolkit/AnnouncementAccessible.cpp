#include "toolkit/AnnouncementAccessible.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/FormAccess.h"
#include "toolkit/ReadingOrder.h"

namespace wdx {

AnnouncementAccessible::AnnouncementAccessible(FormAccess& access, const Readable& item)
    : m_access(access), m_item(item) {}

QWindow* AnnouncementAccessible::window() const { return m_access.form().windowHandle(); }

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&m_access.form());
}

QString AnnouncementAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_access.order().announcement(m_item) : QString();
}

QRect AnnouncementAccessible::rect() const { return m_access.form().screenRect(m_item.control->box()); }

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = m_access.order().announcement(m_item).isEmpty();
    return state;
}

} // namespace wdx
