#pragma once

#include <QAccessibleWidget>

namespace wdx {

class Form;

// A window as a screen reader sees it: a frame with its title as its name and
// one child for each shown control of its reading table, in reading order.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(Form& form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    Form& form() const;
};

// Lets Qt find a FormAccessible for every window; done once, however many
// windows there are.
void installFormAccessibleFactory();

} // namespace wdx
