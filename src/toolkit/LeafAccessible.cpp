/*
 * Takes a leaf's place in the accessibility tree from its form, which gives the native window, the
 * parent and the screen position of the control's box.
 */
#include "toolkit/LeafAccessible.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/FormAccess.h"
#include "toolkit/ReadingOrder.h"

namespace wdx {

QWindow* LeafAccessible::window() const { return m_access.form().windowHandle(); }

QAccessibleInterface* LeafAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&m_access.form());
}

QRect LeafAccessible::rect() const { return m_access.form().screenRect(m_item.control->box()); }

} // namespace wdx
