#pragma once

#include <QAccessibleWidget>

namespace wdx {

class KeyboardAndReader;

// A window as a screen reader sees it: a frame, or a dialog for a window beside
// the main one, with its title as its name and one child for each shown control
// of its reading table, in reading order.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget& widget);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // The window's keyboard play and reading order, none while it is taken down.
    KeyboardAndReader* access() const;
};

// Lets Qt find a WindowAccessible for every window; done once, however many
// windows there are.
void installWindowAccessibleFactory();

} // namespace wdx
