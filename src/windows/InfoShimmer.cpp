#include "windows/InfoShimmer.h"

#include "toolkit/time/Random.h"
#include "windows/AboutWindow.h"

namespace wdx {
namespace {

constexpr int kDrawRange = 15;

} // namespace

// The about window draws from the program-wide generator without reseeding it;
// the line-up and the race reseed before they draw, so these values take
// nothing from them. A light is only ever switched on here, and showing one
// that already shows changes nothing.
void info::Timer1_Timer(AboutWindow& info, Random& random) {
    int draw = 0;
    int number = 1;
    for (Control* light : info.flickers()) {
        draw = random.draw(kDrawRange);
        if (draw == number)
            light->setVisible(true);
        ++number;
    }
    // The last draw also sets the shiver: the logo's Left is its Top less the
    // draw, so it jumps within one pixel while its Top never moves.
    info.Image1.setLeft(info.Image1.top() - draw);
}

void info::Timer2_Timer(AboutWindow& info) {
    for (Control* light : info.flickers())
        light->setVisible(false);
}

} // namespace wdx
