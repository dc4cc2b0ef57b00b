#pragma once

#include "support/Printers.h"
#include "support/VirtualGame.h"
#include "table/BettingControls.h"

#include <gtest/gtest.h>

#include <QImage>

namespace wdx::test {

// A whole game on virtual time with a fixed seed and the table's load step
// run; a test that needs the window shown starts the game itself.
class GameFixture : public ::testing::Test, protected VirtualGame {
protected:
    GameFixture();

    void advance(std::int64_t ms) { time.advance(ms); }
    // Runs the race on the game's timers until "3. Next Race" lights, for a
    // minute of virtual time at the most.
    void runRace();

    // Every chip and pick button of both players is lit (enabled, with its "a"
    // picture) or dim (disabled, with its "b" picture).
    void expectBettingControls(Lighting lighting);

    QImage screen(qreal devicePixelRatio = 1.0) { return main().window().render(devicePixelRatio); }
};

} // namespace wdx::test
