#pragma once

#include "toolkit/access/AccessView.h"

#include <QAccessibleInterface>

namespace wdx {

struct Readable;

// What every child of a window's accessible has in common: it stands for one
// row of the reading table, has no children of its own and takes no texts. It
// lives as long as the window's accessibility does, which ends before its
// controls do.
class LeafAccessible : public QAccessibleInterface {
public:
    LeafAccessible(const AccessView& view, const Readable& item) : m_view(view), m_item(item) {}

    const Readable& item() const { return m_item; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    // The row's box on the screen: its control's, and that of the label
    // that draws its value's words.
    QRect rect() const override;

protected:
    const AccessView& m_view;
    const Readable& m_item;
};

} // namespace wdx
