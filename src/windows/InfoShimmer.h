#pragma once

namespace wdx {

class InfoForm;
class Random;

// The logo's shiver and the sparkles around it.
void Timer1_Timer(InfoForm& info, Random& random);
// Puts out every sparkle and the glint line together.
void Timer2_Timer(InfoForm& info);

} // namespace wdx
