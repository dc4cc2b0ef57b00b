#pragma once

#include "toolkit/ControlSpec.h"

#include <memory>

namespace wdx {

class Control;
class Form;

// Builds one control from its row of a layout table. A picture's name is turned
// into its picture by the resolver.
std::unique_ptr<Control> makeControl(Form& form, const ControlSpec& spec, const PictureResolver& pictures);

} // namespace wdx
