/*
 * Places a row of the reading table on the screen and in its window, asking the host afresh at
 * each call, so no position kept here can go stale.
 */
#include "toolkit/access/LeafAccessible.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Control.h"

#include <QWidget>

namespace wdx {

QWindow* LeafAccessible::window() const { return m_view.host.widget().windowHandle(); }

QAccessibleInterface* LeafAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&m_view.host.widget());
}

QRect LeafAccessible::rect() const { return m_view.host.screenRect(ReadingOrder::box(m_item)); }

} // namespace wdx
