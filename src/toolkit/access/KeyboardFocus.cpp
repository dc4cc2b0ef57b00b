/*
 * Turns a window's key events into focus moves, button presses, readouts and refusals, following
 * the rows of the reading order. A press comes in through handleKey, which returns true when the
 * key was used up. Telling a fresh press from a held key's repeat needs handleKeyRelease to hear
 * the releases too. Focus moves end in moveTo, which repaints the ring and then reports through
 * onFocusMoved. While a press runs, controlChanged only notes that the focused control was hidden,
 * and the outermost endPress finds the focus a new place.
 */
#include "toolkit/access/KeyboardFocus.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ButtonKeys.h"
#include "toolkit/access/FocusRing.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Control.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

// Keypad Enter is left out: it is the screen reader's "where am I".
bool presses(int key) { return key == Qt::Key_Space || key == Qt::Key_Return; }

// Orca's modifier in its desktop and laptop layouts.
bool screenReaderModifier(int key) { return key == Qt::Key_Insert || key == Qt::Key_CapsLock; }

// The keyboard repeats a key held this long, or longer; and a repeat's press
// comes at most this long after its release, as a screen reader hands the two
// on one after the other on a loaded machine.
constexpr std::int64_t kRepeatDelayMs = 200;
constexpr std::int64_t kRepeatGapMs = 250;

// A key with the Ctrl, Alt or Meta it came with.
QKeyCombination chordOf(const QKeyEvent& event) {
    return QKeyCombination(event.modifiers() & kChordModifiers, static_cast<Qt::Key>(event.key()));
}

bool isKey(QKeyCombination wanted, const QKeyEvent& event) {
    // A row whose key is Key_unknown never matches, or an event with an unknown key would set it
    // off.
    return wanted.key() != Qt::Key_unknown && wanted.key() == event.key() &&
           (wanted.keyboardModifiers() & kChordModifiers) == (event.modifiers() & kChordModifiers);
}

} // namespace

KeyboardFocus::KeyboardFocus(AccessHost& host, const ReadingOrder& order) : m_host(host), m_order(order) {}

bool KeyboardFocus::focusable(const Control& control) const {
    const Readable* item = m_order.find(control);
    return item && item->spec->role == Role::Button && control.visible() && control.enabled() &&
           control.onClick;
}

// Does nothing once a control has the focus, so a window that comes to the front again keeps its
// place.
void KeyboardFocus::start() {
    if (!m_focused)
        moveTo(next(nullptr, Direction::Forward));
}

bool KeyboardFocus::handleKey(const QKeyEvent& event) {
    const int key = event.key();
    // Another key, or the same key with other modifiers, ends a run of repeats, so its press
    // counts as fresh.
    if (chordOf(event) != m_lastReleased) {
        m_lastReleased = {};
        m_repeating = false;
    }
    if (screenReaderModifier(key))
        m_readerKeyHeld = true;
    // While Insert or CapsLock is down every key is left unhandled, so that Insert+Space, for one,
    // presses no button here. The modifier's own press is left too, as the flag is set just
    // before.
    if (m_readerKeyHeld || (event.modifiers() & Qt::KeypadModifier))
        return false;
    const bool chord = (event.modifiers() & kChordModifiers) != Qt::NoModifier;
    if (!chord && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        showRing();
        const bool back = key == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
        step(back ? Direction::Backward : Direction::Forward);
        return true;
    }
    if (!chord && (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)) {
        showRing();
        const Direction direction =
            key == Qt::Key_Left || key == Qt::Key_Up ? Direction::Backward : Direction::Forward;
        // A held arrow moves the focus one button only, but its repeats are still used up inside a
        // group.
        return repeats(event) ? groupOf(m_focused) != 0 : stepInGroup(direction);
    }
    if (!chord && presses(key)) {
        showRing();
        const Readable* item = m_focused ? m_order.find(*m_focused) : nullptr;
        // The repeat check comes first because it also records the press, which must happen even
        // when nothing has the focus.
        if (!repeats(event) && item)
            pressOrRefuse(*item);
        return true;
    }
    // The first matching row in reading order takes the key, and a repeat is used up without
    // acting again.
    for (const Readable& item : m_order.items()) {
        if (isKey(item.spec->readKey, event)) {
            if (!repeats(event) && onRead)
                onRead(item);
            return true;
        }
        if (item.spec->role == Role::Button && pressesButton(*item.spec, event)) {
            showRing();
            if (!repeats(event))
                pressOrRefuse(item);
            return true;
        }
    }
    return false;
}

// Call this once for each press: it records the key as held, so a second call for the same event
// would answer true.
bool KeyboardFocus::repeats(const QKeyEvent& event) {
    const int key = event.key();
    const bool held = std::find(m_heldKeys.begin(), m_heldKeys.end(), key) != m_heldKeys.end();
    if (!held)
        m_heldKeys.push_back(key);
    const std::int64_t now = m_host.nowMs();
    const bool justLetGo = m_lastReleased == chordOf(event) && now - m_releasedAtMs <= kRepeatGapMs;
    // Catches repeats that arrive as separate releases and presses. Space down at 0 ms, up at 300
    // and down at 310 was held 300 ms, at least 200, with a gap of 10, so it is a repeat. Down at
    // 0, up at 80 and down at 180 is two taps, as 80 ms is too short a hold. Once a run has begun,
    // m_repeating carries it on, however short the later holds are.
    m_repeating = justLetGo && (m_repeating || m_heldMs >= kRepeatDelayMs || m_releaseRepeated);
    m_lastPressed = chordOf(event);
    m_pressedAtMs = now;
    m_lastReleased = {};
    return held || m_repeating || event.isAutoRepeat();
}

// A hidden control is neither pressed nor refused; a visible one that can't be pressed now gets
// the refusal.
void KeyboardFocus::pressOrRefuse(const Readable& item) {
    if (focusable(*item.control))
        m_host.press(item.control);
    else if (onRefused && item.control->visible())
        onRefused(item);
}

void KeyboardFocus::handleKeyRelease(const QKeyEvent& event) {
    // A release that is itself an auto-repeat doesn't count, as the modifier is still down.
    if (screenReaderModifier(event.key()) && !event.isAutoRepeat())
        m_readerKeyHeld = false;
    std::erase(m_heldKeys, event.key());
    if (event.key() != m_lastPressed.key())
        return;
    // The chord is taken from the press, not from this event: with Ctrl let go first, the release
    // would come without it and the next press would not match.
    m_lastReleased = m_lastPressed;
    m_releasedAtMs = m_host.nowMs();
    m_heldMs = m_releasedAtMs - m_pressedAtMs;
    m_releaseRepeated = event.isAutoRepeat();
}

int KeyboardFocus::groupOf(const Control* control) const {
    const Readable* item = control ? m_order.find(*control) : nullptr;
    return item ? item->spec->group : 0;
}

// Tab leaves the focused button's group whole, and enters a group at its
// chosen button, or at its first that can take the focus.
void KeyboardFocus::step(Direction direction) {
    const int group = groupOf(m_focused);
    Control* target = next(m_focused, direction);
    while (target && target != m_focused && group != 0 && groupOf(target) == group)
        target = next(target, direction);
    if (!target)
        return;
    if (const int entered = groupOf(target); entered != 0) {
        Control* first = nullptr;
        for (const Readable& item : m_order.items()) {
            if (item.spec->group != entered || !focusable(*item.control))
                continue;
            // The chosen button wins wherever it stands. Going backward into a group of A, B and C
            // with B chosen, the search meets C first, yet the focus lands on B; if B is disabled,
            // it lands on A.
            if (m_order.chosen(item)) {
                first = item.control;
                break;
            }
            if (!first)
                first = item.control;
        }
        target = first ? first : target;
    }
    moveTo(target);
}

bool KeyboardFocus::stepInGroup(Direction direction) {
    const int group = groupOf(m_focused);
    if (group == 0)
        return false;
    Control* target = next(m_focused, direction);
    while (target && target != m_focused && groupOf(target) != group)
        target = next(target, direction);
    if (!target || target == m_focused)
        return true;
    moveTo(target);
    return true;
}

Control* KeyboardFocus::next(const Control* from, Direction direction) const {
    const auto& items = m_order.items();
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return nullptr;
    const int delta = direction == Direction::Forward ? 1 : -1;
    int start = direction == Direction::Forward ? -1 : count;
    if (from) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [from](const Readable& item) { return item.control == from; });
        start = static_cast<int>(found - items.begin());
    }
    for (int i = 1; i <= count; ++i) {
        // Adding count keeps the index in range going backward: from row 0 of 5, (0 - 1) % 5 is
        // -1, which becomes 4. With no starting control, -1 leads forward to row 0 and count leads
        // backward to the last row. The starting row is tried last, so a lone focusable button
        // finds itself.
        const int index = ((start + delta * i) % count + count) % count;
        Control* control = items[static_cast<std::size_t>(index)].control;
        if (focusable(*control))
            return control;
    }
    return nullptr;
}

void KeyboardFocus::moveTo(Control* control) {
    if (control == m_focused)
        return;
    Control* from = m_focused;
    // The ring's area follows m_focused, so the old place is repainted before the change and the
    // new one after it.
    if (m_ringShown)
        m_host.invalidate(ringArea());
    m_focused = control;
    if (m_ringShown)
        m_host.invalidate(ringArea());
    if (onFocusMoved)
        onFocusMoved(from, control);
}

void KeyboardFocus::controlChanged(const Control& control) {
    if (&control != m_focused) {
        const Readable* item = m_order.find(control);
        // A button that lights takes the focus only outside a press, and only if the present focus
        // is missing or can't be pressed, so it never pulls the player off a working button.
        if (m_pressing == 0 && item && item->spec->focusWhenLit && focusable(control) &&
            (!m_focused || !focusable(*m_focused)))
            moveTo(item->control);
        return;
    }
    // A focused control that is merely disabled keeps the focus; only hiding it moves the focus
    // on.
    if (control.visible())
        return;
    if (m_pressing > 0)
        m_lostWhilePressing = true;
    else
        moveTo(next(m_focused, Direction::Forward));
}

void KeyboardFocus::endPress() {
    // Presses can nest, and the inner ones return before the exchange, which leaves the note for
    // the outermost. Visibility is then checked again, as the control may have been shown once
    // more before the press ended.
    if (--m_pressing > 0 || !std::exchange(m_lostWhilePressing, false))
        return;
    if (m_focused && !m_focused->visible())
        moveTo(next(m_focused, Direction::Forward));
}

void KeyboardFocus::showRing() {
    if (m_ringShown)
        return;
    m_ringShown = true;
    if (m_focused)
        m_host.invalidate(ringArea());
}

void KeyboardFocus::hideRing() {
    if (!m_ringShown)
        return;
    if (m_focused)
        m_host.invalidate(ringArea());
    m_ringShown = false;
}

QRectF KeyboardFocus::ringArea() const {
    return m_focused ? focusRingArea(focusRingBox(*m_focused)) : QRectF();
}

bool KeyboardFocus::ringMeets(const QRectF& area) const {
    return m_ringShown && m_focused && ringArea().intersects(area);
}

void KeyboardFocus::paintRing(QPainter& painter, const QRectF& area) const {
    if (ringMeets(area))
        paintFocusRing(painter, focusRingBox(*m_focused));
}

} // namespace wdx
