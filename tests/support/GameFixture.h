#pragma once

#include "app/Game.h"
#include "support/Printers.h"
#include "toolkit/Random.h"
#include "toolkit/VirtualTime.h"

#include <gtest/gtest.h>

#include <QImage>

namespace wdx::test {

// A whole game on virtual time with a fixed seed: time moves only when a test
// says so, and every run is the same.
class GameFixture : public ::testing::Test {
protected:
    GameFixture();

    MainForm& main() { return game.main(); }

    // Clicks as a player would: at the centre of a control's box, so the click
    // goes to whatever is topmost there.
    void click(const Control& control) { clickIn(main().window(), control); }
    static void clickIn(Form& form, const Control& control) { form.clickAt(control.box().center()); }
    // A quick pair of clicks, as the pointer delivers it: a click, then the double-click.
    static void doubleClickAt(Form& form, QPointF pixels);
    void advance(std::int64_t ms) { time.advance(ms); }

    QImage screen(qreal devicePixelRatio = 1.0) { return main().window().render(devicePixelRatio); }

    VirtualTime time;
    Random random{12345};
    int endRequests = 0;
    Services services{time, time, random, [this] { ++endRequests; }};
    Game game{services};
};

} // namespace wdx::test
