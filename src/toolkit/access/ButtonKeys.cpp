/*
 * Lists a button's keys and matches key events against them; a key left unknown in the spec takes
 * no part in either.
 */
#include "toolkit/access/ButtonKeys.h"

#include <QKeyEvent>

namespace wdx {
namespace {

// Both sides are masked, so Ctrl+N does not pass for N, while Shift or the keypad flag makes no
// difference.
bool isOwnKey(QKeyCombination wanted, const QKeyEvent& event) {
    // An event can itself carry Key_unknown, which would otherwise equal an unset key.
    return wanted.key() != Qt::Key_unknown && wanted.key() == event.key() &&
           (wanted.keyboardModifiers() & kChordModifiers) == (event.modifiers() & kChordModifiers);
}

} // namespace

QList<QKeySequence> buttonKeys(const AccessSpec& spec) {
    QList<QKeySequence> keys;
    if (spec.key.key() != Qt::Key_unknown)
        keys.append(QKeySequence(spec.key));
    if (spec.desktopKey != QKeySequence::UnknownKey)
        for (const QKeySequence& key : QKeySequence::keyBindings(spec.desktopKey))
            if (!keys.contains(key))
                keys.append(key);
    return keys;
}

bool pressesButton(const AccessSpec& spec, const QKeyEvent& event) {
    return isOwnKey(spec.key, event) ||
           (spec.desktopKey != QKeySequence::UnknownKey && event.matches(spec.desktopKey));
}

} // namespace wdx
