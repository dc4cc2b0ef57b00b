#pragma once

#include <QRect>

#include <cstdint>
#include <string_view>

class QWidget;

namespace wdx {

class Control;
class Scheduler;

// What the keyboard and the screen reader need of the window they serve. The
// window sets itself as their host, so nothing here knows how a window is
// built, drawn or zoomed.
class AccessHost {
public:
    // The control of that name, or none.
    virtual Control* find(std::string_view name) const = 0;
    // Presses a control as a click would: only while it is shown and enabled.
    virtual void press(Control* control) = 0;
    // Repaint an area of the layout (logical pixels), as the focus ring moves.
    virtual void invalidate(const QRectF& area) = 0;
    // Where a box of the layout (logical pixels) lies on the screen.
    virtual QRect screenRect(const QRectF& logicalBox) const = 0;
    // The window's widget, which the screen reader's tree hangs from.
    virtual QWidget& widget() = 0;
    // Whether the window is a dialog, whose texts a screen reader reads out
    // as it comes to the front.
    virtual bool isDialog() const = 0;
    // What drives the window's timers, virtual in tests, and its time in
    // milliseconds.
    virtual Scheduler& scheduler() = 0;
    virtual std::int64_t nowMs() const = 0;

protected:
    ~AccessHost() = default;
};

} // namespace wdx
