#pragma once

#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/window/Form.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <span>

namespace wdx::test {

enum class Repeat { No, Yes };

inline void releaseKey(Form& form, int key) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&form, &event);
}

// A key pressed and held until releaseKey.
inline void downKey(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&form, &event);
}

// A key as the window receives it from the keyboard: a tap, pressed and let
// go; a key held down comes again and again as its auto-repeat, and is let go
// only by releaseKey.
inline void pressKey(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     Repeat repeat = Repeat::No) {
    if (repeat == Repeat::No) {
        downKey(form, key, modifiers);
        releaseKey(form, key);
        return;
    }
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(&form, &event);
}

// A key held down: one press, then the keyboard's repeats of it, then let go.
inline void holdKey(Form& form, int key, int repeats) {
    downKey(form, key);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&form, &event);
    }
    releaseKey(form, key);
}

// The reading name of the button that has the keyboard focus, or none.
inline QString focusedName(const Form& form) {
    const Control* focused = form.access()->focus().focused();
    const Readable* item = focused ? form.access()->order().find(*focused) : nullptr;
    return item ? QString::fromUtf8(item->spec->name) : QString();
}

// Presses Tab until the named button or its group has the focus, then the
// right arrow within the group; false when it never gets it.
inline bool tabTo(Form& form, const QString& name, int limit = 80) {
    int group = 0;
    for (const Readable& item : form.access()->order().items())
        if (QString::fromUtf8(item.spec->name) == name)
            group = item.spec->group;
    const auto groupOfFocus = [&form] {
        const Control* focused = form.access()->focus().focused();
        const Readable* item = focused ? form.access()->order().find(*focused) : nullptr;
        return item ? item->spec->group : 0;
    };
    for (int i = 0; i < limit; ++i) {
        pressKey(form, group != 0 && groupOfFocus() == group ? Qt::Key_Right : Qt::Key_Tab);
        if (focusedName(form) == name)
            return true;
    }
    return false;
}

// A control of the layout takes clicks exactly when it is a button of the
// window's reading table, so no clickable control is out of the keyboard's reach.
inline void expectClickablesAreButtons(const Form& form, std::span<const ControlSpec> layout) {
    const ReadingOrder& order = form.access()->order();
    for (const ControlSpec& spec : layout) {
        const Control& control = *form.find(spec.name);
        const Readable* item = order.find(control);
        const bool button = item && item->spec->role == Role::Button;
        EXPECT_EQ(button, bool(control.onClick)) << spec.name;
    }
}

} // namespace wdx::test
