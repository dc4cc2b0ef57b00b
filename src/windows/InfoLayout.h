#pragma once

#include "toolkit/controls/ControlSpec.h"
#include "toolkit/window/Form.h"

#include <span>

namespace wdx {

// The about window as it stands when it is created.
extern const Form::WindowSpec kInfoWindow;
std::span<const ControlSpec> infoLayout();
std::span<const TimerSpec> infoTimers();

} // namespace wdx
