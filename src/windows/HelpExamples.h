#pragma once

namespace wdx {

class HelpWindow;
struct Services;

namespace help {

// Shows a fresh example chip and pick button.
void Timer1_Timer(HelpWindow& help, Services& services);

} // namespace help

} // namespace wdx
