#pragma once

#include "toolkit/controls/ControlSpec.h"
#include "toolkit/window/Form.h"

#include <span>

namespace wdx {

// The race table as it stands when the window is created.
extern const Form::WindowSpec kMainWindow;
std::span<const ControlSpec> mainLayout();
std::span<const TimerSpec> mainTimers();

} // namespace wdx
