/*
 * Two vectors run parallel to the reading table, so a row's index finds both its control's view
 * and its announcement's. A slot stays null until it is first asked for, and the destructor gives
 * back only the filled ones.
 */
#include "toolkit/access/AccessibleStore.h"

#include "toolkit/access/AccessView.h"
#include "toolkit/access/AnnouncementAccessible.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/ReadingOrder.h"

#include <QAccessible>

namespace wdx {

// The vectors never grow after this, so the table must have all its rows by now.
AccessibleStore::AccessibleStore(const AccessView& view)
    : m_view(view), m_accessibles(view.order.items().size(), nullptr),
      m_announcements(view.order.items().size(), nullptr) {}

AccessibleStore::~AccessibleStore() {
    // Deleting by id clears the cache's entry too; a plain delete would leave it dangling.
    for (ControlAccessible* accessible : m_accessibles)
        if (accessible)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    for (AnnouncementAccessible* announcement : m_announcements)
        if (announcement)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement));
}

// The item must be the table's own element, not a copy: its address gives the index, 2 for the
// third row.
std::size_t AccessibleStore::indexOf(const Readable& item) const {
    return static_cast<std::size_t>(&item - m_view.order.items().data());
}

ControlAccessible* AccessibleStore::madeFor(const Readable& item) const {
    return m_accessibles[indexOf(item)];
}

ControlAccessible& AccessibleStore::accessibleFor(const Readable& item) {
    ControlAccessible*& slot = m_accessibles[indexOf(item)];
    if (!slot) {
        slot = new ControlAccessible(m_view, item);
        // Starting from what stands now lets a later comparison find only real changes.
        slot->toldText = m_view.order.heldText(item);
        slot->toldChosen = m_view.order.chosen(item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

AnnouncementAccessible& AccessibleStore::announcementFor(const Readable& item) {
    AnnouncementAccessible*& slot = m_announcements[indexOf(item)];
    if (!slot) {
        slot = new AnnouncementAccessible(m_view, item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

} // namespace wdx
