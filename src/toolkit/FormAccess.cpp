/*
 * Turns changes of a form's controls into accessibility events. A change arrives at
 * controlChanged, which lets the focus react first and then, only while accessibility is active,
 * finds the control's row in the reading order and sends the events for that kind of change.
 * Accessibles are made on demand, one to a row, and kept in a list that runs parallel to the
 * reading order's items.
 */
#include "toolkit/FormAccess.h"

#include "toolkit/ControlAccessible.h"
#include "toolkit/Form.h"
#include "toolkit/FormAccessible.h"

#include <algorithm>

namespace wdx {

// The focus and the number of slots both read m_order, so it must be declared before them.
FormAccess::FormAccess(Form& form, std::span<const AccessSpec> table)
    : m_form(form), m_order(form, table), m_focus(form, m_order),
      m_accessibles(m_order.items().size(), nullptr) {
    installFormAccessibleFactory();
    m_focus.onFocusMoved = [this](Control*, Control* to) { tellFocus(to); };
}

FormAccess::~FormAccess() {
    // Registering handed these to Qt's cache, so they are deleted through it by id; a plain delete
    // would leave the cache pointing at a dead object.
    for (ControlAccessible* accessible : m_accessibles)
        if (accessible)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

ControlAccessible* FormAccess::madeFor(const Readable& item) const {
    // The row's position in the items is its slot, so the item must be the element itself and not
    // a copy: the third row gives slot 2.
    return m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
}

ControlAccessible& FormAccess::accessibleFor(const Readable& item) {
    ControlAccessible*& slot = m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
    if (!slot) {
        slot = new ControlAccessible(*this, item);
        // The value at creation counts as told, so only later changes are reported.
        slot->toldValue = m_order.value(item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

void FormAccess::controlChanged(Control& control, Change change) {
    // This comes before the check for a screen reader because keyboard focus must follow shown and
    // enabled changes without one too.
    if (change != Change::Text)
        m_focus.controlChanged(control);
    if (!QAccessible::isActive())
        return;
    if (const Readable* item = m_order.find(control)) {
        switch (change) {
        case Change::Text:
            tellText(*item);
            break;
        case Change::Shown:
            tellShown(*item);
            break;
        case Change::Enabled:
            tellEnabled(*item);
            break;
        }
    }
    // Other rows may take this text into their names; those without an accessible have nothing to
    // update.
    if (change == Change::Text)
        for (const Readable* named : m_order.namedAfter(control))
            if (ControlAccessible* accessible = madeFor(*named)) {
                QAccessibleEvent event(accessible, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
}

void FormAccess::tellFocus(Control* to) {
    if (!QAccessible::isActive() || !to)
        return;
    if (const Readable* item = m_order.find(*to)) {
        QAccessibleEvent event(&accessibleFor(*item), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// A text no screen reader has read yet needs no news; an announcement is made
// whether or not it has.
void FormAccess::tellText(const Readable& item) {
    const QString announcement = m_order.announcement(item);
    if (!announcement.isEmpty()) {
        ControlAccessible& accessible = accessibleFor(item);
        accessible.announcement = announcement;
        QAccessibleEvent described(&accessible, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        QAccessibleEvent alert(&accessible, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    // If the announcement above has just made the accessible, its told value is already the new
    // one and no text update follows.
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Text)
        return;
    const QString value = m_order.value(item);
    if (value == accessible->toldValue)
        return;
    // The exchange passes the old value to the event and stores the new one as told, so the whole
    // text is reported as replaced from position 0.
    QAccessibleTextUpdateEvent event(accessible, 0, std::exchange(accessible->toldValue, value), value);
    QAccessible::updateAccessibility(&event);
}

// Only shown controls are children of the window, so a control that comes or
// goes changes the window's list.
void FormAccess::tellShown(const Readable& item) {
    if (ControlAccessible* accessible = madeFor(item)) {
        QAccessibleEvent event(accessible, ReadingOrder::showing(*item.control) ? QAccessible::ObjectShow
                                                                                : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent reorder(&m_form, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void FormAccess::tellEnabled(const Readable& item) {
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Button)
        return;
    // The flags set here name the states that changed, not their new values.
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(accessible, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace wdx
