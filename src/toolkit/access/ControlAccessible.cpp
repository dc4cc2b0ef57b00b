#include "toolkit/access/ControlAccessible.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ButtonKeys.h"
#include "toolkit/access/KeyboardFocus.h"
#include "toolkit/access/RangeExtentsGuard.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Control.h"

#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace wdx {
namespace {

// A screen reader reads the description of a focus that comes within a few
// milliseconds of its other questions, and where the focus is at a player's
// key: the reads of the arrival end this long after the first, and a reader
// that has not read it this long after the focus came has not spoken it.
constexpr std::int64_t kArrivalReadsMs = 100;
constexpr std::int64_t kArrivalMs = 1000;

} // namespace

bool ControlAccessible::arrivalSpeaksState() const {
    if (m_item.control->enabled() || !dimFocusToldMs)
        return false;
    const std::int64_t now = m_view.host.nowMs();
    if (!arrivalReadMs)
        arrivalReadMs = now;
    return now - *dimFocusToldMs < kArrivalMs && now - *arrivalReadMs < kArrivalReadsMs;
}

QString ControlAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        nameRead = true;
        textRead = true;
        return m_view.order.name(m_item);
    case QAccessible::Value:
        return m_item.spec->role == Role::Text ? m_view.order.value(m_item) : QString();
    case QAccessible::Description:
        return arrivalSpeaksState() ? QString() : m_view.order.description(m_item);
    default:
        return {};
    }
}

QAccessible::Role ControlAccessible::role() const {
    switch (m_item.spec->role) {
    case Role::Button:
        return ReadingOrder::isChoice(m_item) ? QAccessible::RadioButton : QAccessible::PushButton;
    case Role::Text:
        return QAccessible::StaticText;
    case Role::Graphic:
        return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

QAccessible::State ControlAccessible::state() const {
    statesRead = true;
    QAccessible::State state;
    const Control& control = *m_item.control;
    state.invisible = !ReadingOrder::showing(control);
    state.disabled = !control.enabled() && m_item.spec->role == Role::Button;
    state.readOnly = m_item.spec->role == Role::Text;
    if (m_item.spec->role == Role::Button) {
        const KeyboardFocus& focus = m_view.focus;
        state.focusable = focus.focusable(control);
        // A window off the screen holds no focus a screen reader could follow.
        state.focused = focus.focused() == &control && m_view.host.widget().isVisible();
        state.checkable = ReadingOrder::isChoice(m_item);
        state.checked = m_view.order.chosen(m_item);
    }
    return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && m_item.spec->role == Role::Button)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && m_item.spec->role == Role::Text &&
        !withholdTextFromTheBridge(*this))
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QStringList ControlAccessible::actionNames() const {
    return m_item.spec->role == Role::Button ? QStringList{pressAction()} : QStringList{};
}

// The press goes the way of a click, which takes it only while the button is
// enabled.
void ControlAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && m_item.spec->role == Role::Button)
        m_view.host.press(m_item.control);
}

QStringList ControlAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName != pressAction())
        return {};
    QStringList keys;
    for (const QKeySequence& key : buttonKeys(*m_item.spec))
        keys.append(key.toString(QKeySequence::NativeText));
    // The desktop's bridge joins the keys as its "shortcut;accelerator", and
    // a screen reader speaks the accelerator with the button: the one key of
    // a button that has one is its accelerator.
    if (keys.size() == 1)
        keys.prepend(QString());
    return keys;
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    const QString text = wholeText();
    if (endOffset < 0 || endOffset > text.size())
        endOffset = static_cast<int>(text.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return text.mid(startOffset, endOffset - startOffset);
}

int ControlAccessible::characterCount() const { return static_cast<int>(wholeText().size()); }

void ControlAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ControlAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace wdx
