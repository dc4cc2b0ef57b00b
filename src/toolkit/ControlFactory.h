#pragma once

#include "toolkit/ControlSpec.h"

#include <functional>
#include <memory>
#include <string_view>

namespace wdx {

class Artwork;
class Control;
class Form;

// Builds one control from its row of a layout table. A picture's name is turned
// into its picture by the resolver.
std::unique_ptr<Control> makeControl(Form& form, const ControlSpec& spec,
                                     const std::function<const Artwork*(std::string_view)>& pictures);

} // namespace wdx
