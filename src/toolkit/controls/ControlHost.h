#pragma once

#include <QRectF>

namespace wdx {

class Control;

// The changes a window hears of beyond its looks.
enum class Change { Shown, Enabled, Text };

// What a control tells the window it lies in. The window sets itself as its
// controls' host, so a control never needs to know what kind of window it is in.
class ControlHost {
public:
    // Repaint the area (logical pixels) that a control's looks touch.
    virtual void invalidate(const QRectF& area) = 0;
    // A control was shown or hidden, enabled or disabled, or given a new text
    // or a picture that shows other words.
    virtual void controlChanged(Control& control, Change change) = 0;
    // A control's area or its showing changed; told once the change is made.
    virtual void placed(const Control& control) = 0;

protected:
    ~ControlHost() = default;
};

} // namespace wdx
