#pragma once

namespace wdx {

class HelpForm;
struct Services;

// Shows a fresh example chip and pick button.
void Timer1_Timer(HelpForm& help, Services& services);

} // namespace wdx
