#pragma once

#include <QRectF>

#include <functional>

class QKeyEvent;
class QPainter;

namespace wdx {

class Control;
class AccessHost;
class ReadingOrder;

// Play without the mouse: Tab and Shift+Tab move a focus through the buttons of
// the reading table that can take a click now, Space and Return press the one
// that has it, and a button's own key presses it from anywhere. Every press
// goes through the window's click path, so a key does exactly what a click does.
// The ring around the focused button shows only once a key has been used and
// goes at the next mouse press, so mouse play looks as it always has.
class KeyboardFocus {
public:
    KeyboardFocus(AccessHost& host, const ReadingOrder& order);

    // True when the key was one of ours.
    bool handleKey(const QKeyEvent& event);

    Control* focused() const { return m_focused; }
    bool focusable(const Control& control) const;
    bool ringShown() const { return m_ringShown; }
    void hideRing();
    void paintRing(QPainter& painter, const QRectF& area) const;

    // A focused control that is disabled or hidden hands the focus on to the
    // next one that can take it. While a press runs, the handing on waits for
    // its end, so the focus lands where the whole handler leaves things.
    void controlChanged(const Control& control);
    void beginPress() { ++m_pressing; }
    void endPress();

    // Told of every move of the focus, for the screen reader.
    std::function<void(Control* from, Control* to)> onFocusMoved;

private:
    enum class Direction { Forward, Backward };

    void step(Direction direction);
    // The next focusable control after `from` (or from the start), wrapping once.
    Control* next(const Control* from, Direction direction) const;
    void moveTo(Control* control);
    void showRing();
    QRectF ringArea() const;

    AccessHost& m_host;
    const ReadingOrder& m_order;
    Control* m_focused = nullptr;
    bool m_ringShown = false;
    int m_pressing = 0;
    bool m_lostWhilePressing = false;
};

} // namespace wdx
