#pragma once

namespace wdx {

class AboutWindow;
class Random;

namespace info {

// The logo's shiver and the sparkles around it.
void Timer1_Timer(AboutWindow& info, Random& random);
// Puts out every sparkle and the glint line together.
void Timer2_Timer(AboutWindow& info);

} // namespace info

} // namespace wdx
