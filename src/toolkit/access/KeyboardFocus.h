#pragma once

#include <QKeyCombination>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <vector>

class QKeyEvent;
class QPainter;

namespace wdx {

class Control;
class AccessHost;
class ReadingOrder;
struct Readable;

// Play without the mouse: Tab and Shift+Tab move a focus through the buttons of
// the reading table that can take a click now, a group of them being one stop
// whose buttons the arrow keys move through, Space and Return press the one
// that has it, and a button's own key presses it from anywhere. Every press
// goes through the window's click path, so a key does exactly what a click does
// and never more: a held key presses once, and the focus stays on a button its
// own press dimmed, so a second quick key lands where a second click would.
// The ring around the focused button shows only once a key has been used and
// goes at the next mouse press, so mouse play looks as it always has.
class KeyboardFocus {
public:
    KeyboardFocus(AccessHost& host, const ReadingOrder& order);

    // True when the key was one of ours. The keypad and whatever is typed
    // while the screen reader's own modifier is held belong to the screen
    // reader, which may hand them on late: they press nothing.
    bool handleKey(const QKeyEvent& event);
    void handleKeyRelease(const QKeyEvent& event);
    // The window came to the front or left it: a key let go elsewhere is
    // held no longer.
    void forgetHeldKeys() {
        m_readerKeyHeld = false;
        m_heldKeys.clear();
    }

    // The window opens with the focus on its first button that can take it.
    void start();

    Control* focused() const { return m_focused; }
    bool focusable(const Control& control) const;
    bool ringShown() const { return m_ringShown; }
    void hideRing();
    void paintRing(QPainter& painter, const QRectF& area) const;
    // Whether the ring is shown where it would be painted into the area.
    bool ringMeets(const QRectF& area) const;

    // A focused control that is hidden hands the focus on to the next one
    // that can take it; a dim one keeps it. While a press runs, the handing on
    // waits for its end, so the focus lands where the whole handler leaves
    // things. A button marked to take the focus when it lights takes it when
    // it lights outside a press.
    void controlChanged(const Control& control);
    void beginPress() { ++m_pressing; }
    void endPress();
    bool pressing() const { return m_pressing > 0; }

    // Told of every move of the focus, for the screen reader.
    std::function<void(Control* from, Control* to)> onFocusMoved;
    // Told of a button's own key, or Space or Return on the focus, pressed
    // while the button is dim.
    std::function<void(const Readable& item)> onRefused;
    // Told of a row's read key.
    std::function<void(const Readable& item)> onRead;

private:
    enum class Direction { Forward, Backward };

    void step(Direction direction);
    // The arrow keys within the focused button's group.
    bool stepInGroup(Direction direction);
    int groupOf(const Control* control) const;
    // The next focusable control after `from` (or from the start), wrapping once.
    Control* next(const Control* from, Direction direction) const;
    void moveTo(Control* control);
    // Whether a press of the key is a repeat of one still held. The keyboard
    // repeats a held key as a release and a press at one moment; handed on by
    // a screen reader, that pair comes apart, and often without the repeat
    // mark. So a press of the key just let go, with no other key between, is
    // a repeat when the key had been held as long as the keyboard waits to
    // repeat, or when the press before was a repeat; so is a press of a key
    // held.
    bool repeats(const QKeyEvent& event);
    void pressOrRefuse(const Readable& item);
    void showRing();
    QRectF ringArea() const;

    AccessHost& m_host;
    const ReadingOrder& m_order;
    Control* m_focused = nullptr;
    bool m_ringShown = false;
    int m_pressing = 0;
    bool m_lostWhilePressing = false;
    bool m_readerKeyHeld = false;
    std::vector<int> m_heldKeys;
    // The key last pressed, and the one last let go and when, while no other
    // key came since; each with its Ctrl, Alt or Meta.
    QKeyCombination m_lastPressed;
    QKeyCombination m_lastReleased;
    std::int64_t m_pressedAtMs = 0;
    std::int64_t m_releasedAtMs = 0;
    // How long the key let go had been held, and whether its release or its
    // last press was a repeat.
    std::int64_t m_heldMs = 0;
    bool m_releaseRepeated = false;
    bool m_repeating = false;
};

} // namespace wdx
