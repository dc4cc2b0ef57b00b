#pragma once

#include "toolkit/access/AccessSpec.h"

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace wdx {

// Ctrl, Alt and Meta make a key another; Shift does not.
inline constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A button's keys: its own first, then those the desktop binds to the same
// deed (QKeySequence's standard keys, which differ from desktop to desktop),
// each once.
QList<QKeySequence> buttonKeys(const AccessSpec& spec);

// Whether the key presses the button. Its own key takes Shift as it comes,
// since a symbol may need it; the desktop's keys are matched as Qt matches
// them.
bool pressesButton(const AccessSpec& spec, const QKeyEvent& event);

} // namespace wdx
