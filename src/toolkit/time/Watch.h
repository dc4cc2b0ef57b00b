#pragma once

namespace wdx {

// What of a control a watching timer is told about.
enum class Watch { Place, Everything };

} // namespace wdx
