#include "toolkit/access/FormAccess.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/AnnouncementAccessible.h"
#include "toolkit/access/ControlAccessible.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

AccessListener g_listener = nullptr;
// Every window's view, for the screen reader's tree to find from the window's
// widget.
std::vector<FormAccess*> g_views;

// Someone listens to the news: a screen reader over the desktop's bridge, or
// a listener of the toolkit's own. Asking costs two reads, so an idle or
// racing table pays nothing for the news.
bool screenReaderListens() { return QAccessible::isActive() || g_listener; }

void tell(QAccessibleEvent& event) {
    if (g_listener)
        g_listener(event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void setAccessListener(AccessListener listener) { g_listener = listener; }

FormAccess::FormAccess(AccessHost& host, std::span<const AccessSpec> table)
    : m_order(host, table), m_focus(host, m_order), m_view{host, m_order, m_focus},
      m_accessibles(m_order.items().size(), nullptr), m_announcements(m_order.items().size(), nullptr) {
    g_views.push_back(this);
    m_focus.onFocusMoved = [this](Control*, Control* to) { tellFocus(to); };
}

FormAccess::~FormAccess() {
    g_views.erase(std::find(g_views.begin(), g_views.end(), this));
    for (ControlAccessible* accessible : m_accessibles)
        if (accessible)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    for (AnnouncementAccessible* announcement : m_announcements)
        if (announcement)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement));
}

FormAccess* FormAccess::of(const QObject* widget) {
    const auto found = std::find_if(g_views.begin(), g_views.end(),
                                    [widget](FormAccess* view) { return &view->host().widget() == widget; });
    return found == g_views.end() ? nullptr : *found;
}

ControlAccessible* FormAccess::madeFor(const Readable& item) const {
    return m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
}

ControlAccessible& FormAccess::accessibleFor(const Readable& item) {
    ControlAccessible*& slot = m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
    if (!slot) {
        slot = new ControlAccessible(m_view, item);
        slot->toldValue = m_order.value(item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

AnnouncementAccessible& FormAccess::announcementFor(const Readable& item) {
    AnnouncementAccessible*& slot = m_announcements[static_cast<std::size_t>(&item - m_order.items().data())];
    if (!slot) {
        slot = new AnnouncementAccessible(m_view, item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

std::vector<QAccessibleInterface*> FormAccess::children() {
    const std::vector<const Readable*> shown = m_order.shown();
    std::vector<QAccessibleInterface*> children;
    for (const Readable* item : shown)
        children.push_back(&accessibleFor(*item));
    for (const Readable* item : shown)
        if (!m_order.announcement(*item).isEmpty())
            children.push_back(&announcementFor(*item));
    return children;
}

void FormAccess::controlChanged(Control& control, Change change) {
    if (change != Change::Text)
        m_focus.controlChanged(control);
    if (!screenReaderListens())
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
    if (change == Change::Text)
        for (const Readable* named : m_order.namedAfter(control))
            if (ControlAccessible* accessible = madeFor(*named)) {
                QAccessibleEvent event(accessible, QAccessible::NameChanged);
                tell(event);
            }
}

void FormAccess::tellFocus(Control* to) {
    if (!screenReaderListens() || !to)
        return;
    if (const Readable* item = m_order.find(*to)) {
        QAccessibleEvent event(&accessibleFor(*item), QAccessible::Focus);
        tell(event);
    }
}

// A text no screen reader has read yet needs no news; an announcement is made
// whether or not it has.
void FormAccess::tellText(const Readable& item) {
    if (!item.spec->announce.empty())
        tellAnnouncement(item);
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Text)
        return;
    const QString value = m_order.value(item);
    if (value == accessible->toldValue)
        return;
    QAccessibleTextUpdateEvent event(accessible, 0, std::exchange(accessible->toldValue, value), value);
    tell(event);
}

// The announcement comes as a notification that joins the window, which a
// screen reader speaks, and as an alert and the description of the control
// that announces, for bridges that pass those on; when the control's text is
// cleared the notification leaves.
void FormAccess::tellAnnouncement(const Readable& item) {
    ControlAccessible& accessible = accessibleFor(item);
    AnnouncementAccessible& notification = announcementFor(item);
    const QString announcement = m_order.announcement(item);
    const bool stood = !std::exchange(accessible.toldAnnouncement, announcement).isEmpty();
    if (announcement.isEmpty()) {
        if (!stood)
            return;
        QAccessibleEvent hidden(&notification, QAccessible::ObjectHide);
        tell(hidden);
        QAccessibleEvent left(&notification, QAccessible::ObjectDestroyed);
        tell(left);
        return;
    }
    if (stood) {
        QAccessibleEvent renamed(&notification, QAccessible::NameChanged);
        tell(renamed);
    } else {
        QAccessibleEvent joined(&notification, QAccessible::ObjectCreated);
        tell(joined);
    }
    QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
    tell(shown);
    QAccessibleEvent described(&accessible, QAccessible::DescriptionChanged);
    tell(described);
    QAccessibleEvent alert(&accessible, QAccessible::Alert);
    tell(alert);
}

// Only shown controls are children of the window, so a control that comes or
// goes is told as a child that joins or leaves it. The child itself lives on
// for the next time the control shows.
void FormAccess::tellShown(const Readable& item) {
    ControlAccessible& accessible = accessibleFor(item);
    const bool showing = ReadingOrder::showing(*item.control);
    QAccessibleEvent shown(&accessible, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessibleEvent joined(&accessible, showing ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    tell(showing ? joined : shown);
    tell(showing ? shown : joined);
}

void FormAccess::tellEnabled(const Readable& item) {
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Button)
        return;
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(accessible, changed);
    tell(event);
}

} // namespace wdx
