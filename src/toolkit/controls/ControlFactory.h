#pragma once

#include "toolkit/controls/ControlSpec.h"

#include <memory>

namespace wdx {

class Control;
class ControlHost;

// Builds one control from its row of a layout table. A picture's name is turned
// into its picture by the resolver.
std::unique_ptr<Control> makeControl(ControlHost& host, const ControlSpec& spec,
                                     const PictureResolver& pictures);

} // namespace wdx
