#pragma once

#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/controls/Shape.h"
#include "toolkit/time/Timer.h"
#include "toolkit/window/Form.h"

#include <memory>

namespace wdx {

class Scheduler;

// The help window, `help`, with the controls its handlers use by name.
class HelpWindow {
public:
    explicit HelpWindow(Scheduler& scheduler);

    Form& window() { return *m_window; }

private:
    std::unique_ptr<Form> m_window;

public:
    Label& Label11;
    Shape& Shape2;
    Picture& button1;
    Picture& button2;
    Picture& button3;
    Picture& Image1;
    Picture& Image2;
    Picture& Image3;
    Picture& buck;
    Picture& rat;
    Timer& Timer1;
};

} // namespace wdx
