#pragma once

#include "toolkit/access/LeafAccessible.h"

#include <QString>

#include <utility>

namespace wdx {

// A notification that confirms what a press did, which screen readers speak as
// it appears. It lies over the control that was pressed and stands until the
// window's texts or buttons change again, so it never tells what the window no
// longer shows.
class NewsAccessible final : public LeafAccessible {
public:
    NewsAccessible(const AccessView& view, const Readable& item, QString said)
        : LeafAccessible(view, item), m_said(std::move(said)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_said : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QString m_said;
};

} // namespace wdx
