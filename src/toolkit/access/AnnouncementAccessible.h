#pragma once

#include "toolkit/access/LeafAccessible.h"

namespace wdx {

// A notification that stands in the window while a row's announcement does,
// as the winner's from its declaration to the next race: screen readers speak
// a notification as it appears. It lies over the control that announces.
class AnnouncementAccessible final : public LeafAccessible {
public:
    using LeafAccessible::LeafAccessible;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
};

} // namespace wdx
