#include "toolkit/access/FormAccessible.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/FormAccess.h"
#include "toolkit/controls/Control.h"

#include <QWidget>

#include <algorithm>

namespace wdx {
namespace {

QAccessibleInterface* formAccessibleFactory(const QString&, QObject* object) {
    // A window that serves the keyboard and the screen reader is their host
    // from its first moment, before its view of them is built.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && dynamic_cast<AccessHost*>(object) ? new FormAccessible(*widget) : nullptr;
}

} // namespace

void installFormAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    (void)installed;
}

FormAccessible::FormAccessible(QWidget& widget) : QAccessibleWidget(&widget, QAccessible::Window) {}

FormAccess* FormAccessible::access() const { return FormAccess::of(widget()); }

// While the window is being taken down it has no controls left to show.
int FormAccessible::childCount() const {
    FormAccess* access = this->access();
    return access ? static_cast<int>(access->children().size()) : 0;
}

QAccessibleInterface* FormAccessible::child(int index) const {
    FormAccess* access = this->access();
    if (!access || index < 0)
        return nullptr;
    const auto children = access->children();
    return index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    FormAccess* access = this->access();
    if (!access)
        return -1;
    const auto children = access->children();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The topmost shown row under a point of the screen: the window's controls
// overlap, and the one drawn on top is the one a sighted player sees there.
QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
    FormAccess* access = this->access();
    if (!access)
        return nullptr;
    const Readable* topmost = nullptr;
    for (const Readable* item : access->order().shown())
        if (access->host().screenRect(item->control->box()).contains(x, y) &&
            (!topmost || item->control->z() < topmost->control->z()))
            topmost = item;
    return topmost ? &access->accessibleFor(*topmost) : nullptr;
}

QAccessibleInterface* FormAccessible::focusChild() const {
    FormAccess* access = this->access();
    if (!access || !access->focus().focused() || !widget()->isVisible())
        return nullptr;
    const Readable* item = access->order().find(*access->focus().focused());
    return item ? &access->accessibleFor(*item) : nullptr;
}

} // namespace wdx
