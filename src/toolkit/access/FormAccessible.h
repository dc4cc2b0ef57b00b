#pragma once

#include <QAccessibleWidget>

namespace wdx {

class FormAccess;

// A window as a screen reader sees it: a frame with its title as its name and
// one child for each shown control of its reading table, in reading order.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget& widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // The window's keyboard play and reading order, none while it is taken down.
    FormAccess* access() const;
};

// Lets Qt find a FormAccessible for every window; done once, however many
// windows there are.
void installFormAccessibleFactory();

} // namespace wdx
