#pragma once

#include <QAccessibleInterface>

namespace wdx {

class FormAccess;
struct Readable;

// A notification that stands in the window while a row's announcement does,
// as the winner's from its declaration to the next race: screen readers speak
// a notification as it appears. It lies over the control that announces.
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    AnnouncementAccessible(FormAccess& access, const Readable& item);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    FormAccess& m_access;
    const Readable& m_item;
};

} // namespace wdx
