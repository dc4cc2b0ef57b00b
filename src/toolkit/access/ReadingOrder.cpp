#include "toolkit/access/ReadingOrder.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"

#include <stdexcept>
#include <string>

namespace wdx {
namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text); }

} // namespace

QString textOf(const Control& control) {
    const auto* label = dynamic_cast<const Label*>(&control);
    return label ? label->text() : QString();
}

ReadingOrder::ReadingOrder(const AccessHost& host, std::span<const AccessSpec> table) : m_host(host) {
    for (const AccessSpec& spec : table) {
        Control* control = host.find(spec.control);
        if (!control)
            throw std::invalid_argument("the reading table names no control of the window: " +
                                        std::string(spec.control));
        if (spec.role == Role::Button && !control->takesClicks())
            throw std::invalid_argument("a button in the reading table cannot take clicks: " +
                                        std::string(spec.control));
        m_items.push_back({control, &spec});
    }
}

const Readable* ReadingOrder::find(const Control& control) const {
    for (const Readable& item : m_items)
        if (item.control == &control)
            return &item;
    return nullptr;
}

// A picture control without a picture shows nothing, as the runners before
// the first line-up.
bool ReadingOrder::showing(const Control& control) {
    const auto* picture = dynamic_cast<const Picture*>(&control);
    return control.visible() && (!picture || picture->picture());
}

std::vector<const Readable*> ReadingOrder::shown() const {
    std::vector<const Readable*> shown;
    for (const Readable& item : m_items)
        if (showing(*item.control))
            shown.push_back(&item);
    return shown;
}

// The `about` control's name may hold %1 for this control's text, so the
// winner's lane number leads to that lane's rat.
QString ReadingOrder::aboutText(const Readable& item) const {
    if (item.spec->about.empty())
        return {};
    QString about = fromView(item.spec->about);
    if (about.contains(QStringLiteral("%1")))
        about = about.arg(textOf(*item.control));
    const Control* control = m_host.find(about.toStdString());
    return control ? textOf(*control) : QString();
}

QString ReadingOrder::name(const Readable& item) const {
    const QString name = fromView(item.spec->name);
    if (item.spec->announce.empty()) {
        const QString about = aboutText(item);
        if (!about.isEmpty())
            return name + QStringLiteral(": ") + about;
    }
    return name;
}

QString ReadingOrder::value(const Readable& item) const {
    const QString text = textOf(*item.control);
    return text.isEmpty() ? text : fromView(item.spec->value).arg(text);
}

QString ReadingOrder::announcement(const Readable& item) const {
    const QString text = textOf(*item.control);
    if (item.spec->announce.empty() || text.isEmpty())
        return {};
    return fromView(item.spec->announce).arg(text, aboutText(item));
}

std::vector<const Readable*> ReadingOrder::namedAfter(const Control& control) const {
    std::vector<const Readable*> rows;
    for (const Readable& item : m_items)
        if (item.spec->announce.empty() && item.spec->about == control.name())
            rows.push_back(&item);
    return rows;
}

} // namespace wdx
