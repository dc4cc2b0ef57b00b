#include "toolkit/access/WindowAccessible.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Control.h"

#include <QWidget>

#include <algorithm>

namespace wdx {
namespace {

QAccessibleInterface* windowAccessibleFactory(const QString&, QObject* object) {
    // A window that serves the keyboard and the screen reader is their host
    // from its first moment, before its view of them is built.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && dynamic_cast<AccessHost*>(object) ? new WindowAccessible(*widget) : nullptr;
}

} // namespace

void installWindowAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibleFactory);
        return true;
    }();
    (void)installed;
}

WindowAccessible::WindowAccessible(QWidget& widget) : QAccessibleWidget(&widget, QAccessible::Window) {}

KeyboardAndReader* WindowAccessible::access() const { return KeyboardAndReader::of(widget()); }

// A screen reader reads a dialog's texts out when it comes to the front; the
// role changes nothing of how the window manager treats the window.
QAccessible::Role WindowAccessible::role() const {
    KeyboardAndReader* access = this->access();
    return access && access->host().isDialog() ? QAccessible::Dialog : QAccessible::Window;
}

// While the window is being taken down it has no controls left to show.
int WindowAccessible::childCount() const {
    KeyboardAndReader* access = this->access();
    return access ? static_cast<int>(access->children().size()) : 0;
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    KeyboardAndReader* access = this->access();
    if (!access || index < 0)
        return nullptr;
    const auto children = access->children();
    return index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    KeyboardAndReader* access = this->access();
    if (!access)
        return -1;
    const auto children = access->children();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The topmost shown row under a point of the screen: the window's controls
// overlap, and the one drawn on top is the one a sighted player sees there.
QAccessibleInterface* WindowAccessible::childAt(int x, int y) const {
    KeyboardAndReader* access = this->access();
    if (!access)
        return nullptr;
    const Readable* topmost = nullptr;
    for (const Readable* item : access->order().shown())
        if (access->host().screenRect(ReadingOrder::box(*item)).contains(x, y) &&
            (!topmost || item->control->depth() < topmost->control->depth()))
            topmost = item;
    return topmost ? &access->accessibleFor(*topmost) : nullptr;
}

QAccessibleInterface* WindowAccessible::focusChild() const {
    KeyboardAndReader* access = this->access();
    if (!access || !access->focus().focused() || !widget()->isVisible())
        return nullptr;
    const Readable* item = access->order().find(*access->focus().focused());
    return item ? &access->accessibleFor(*item) : nullptr;
}

} // namespace wdx
