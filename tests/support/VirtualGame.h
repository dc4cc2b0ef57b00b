#pragma once

#include "app/Game.h"
#include "toolkit/time/Random.h"
#include "toolkit/time/VirtualTime.h"

#include <cstdint>

namespace wdx::test {

// A whole game on virtual time with a seeded generator: time moves only when
// told to, and every run with the same seed is the same. The program-end
// service only counts, so the game plays on after EXIT and the caller can see
// how often the end was asked for. Header-only, for programs that link no
// test framework.
struct VirtualGame {
    explicit VirtualGame(std::uint64_t seed) : random(seed) {}
    VirtualGame(std::uint64_t seed, double startSecondsSinceMidnight)
        : time(startSecondsSinceMidnight), random(seed) {}

    MainWindow& main() { return game.main(); }

    // Clicks as a player would: at the centre of a control's box, so the click
    // goes to whatever is topmost there.
    void click(const Control& control) { clickIn(main().window(), control); }
    static void clickIn(Form& form, const Control& control) { form.clickAt(control.box().center()); }
    // A quick pair of clicks, as the pointer delivers it: a click, then the double-click.
    static void doubleClickAt(Form& form, QPointF pixels) {
        form.clickAt(pixels);
        form.doubleClickAt(pixels);
    }

    VirtualTime time;
    Random random;
    int endRequests = 0;
    Services services{time, time, random, [this] { ++endRequests; }};
    Game game{services};
};

} // namespace wdx::test
