#pragma once

#include "toolkit/controls/Label.h"
#include "toolkit/controls/Line.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/controls/Shape.h"
#include "toolkit/time/Timer.h"
#include "toolkit/window/Form.h"

#include <array>
#include <memory>

namespace wdx {

class Scheduler;

// The about window, `info`, with the controls its handlers use by name.
class AboutWindow {
public:
    explicit AboutWindow(Scheduler& scheduler);

    Form& window() { return *m_window; }

private:
    std::unique_ptr<Form> m_window;

public:
    Label& Label3;
    Label& Label11;
    Line& Line1;
    Shape& Shape1;
    Shape& Shape3;
    Shape& Shape4;
    Picture& Image1;
    Timer& timer1;
    Timer& Timer2;

    // The three sparkles and the glint line, in the order of the draws that
    // light them: the n-th draw of a tick lights the n-th of these.
    std::array<Control*, 4> flickers() { return {&Shape1, &Shape3, &Shape4, &Line1}; }
};

} // namespace wdx
