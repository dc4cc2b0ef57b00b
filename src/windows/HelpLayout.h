#pragma once

#include "toolkit/controls/ControlSpec.h"
#include "toolkit/window/Form.h"

#include <span>

namespace wdx {

// The help window as it stands when it is created, before its load step gives
// the picture controls their pictures.
extern const Form::WindowSpec kHelpWindow;
std::span<const ControlSpec> helpLayout();
std::span<const TimerSpec> helpTimers();

} // namespace wdx
