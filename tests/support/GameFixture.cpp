/*
 * Sets up the table for a test, then offers one helper that plays a race out in virtual time and
 * one that checks the chips and pick buttons of both players together.
 */
#include "support/GameFixture.h"

#include "pictures/PictureStore.h"
#include "table/TableLoad.h"

#include <string>

namespace wdx::test {

GameFixture::GameFixture() : VirtualGame(12345) { main::Form_Load(game.main()); }

void GameFixture::runRace() {
    constexpr int kLongestRaceMs = 60'000;
    // At most 1,200 steps of 50 ms. Running out of them fails nothing here, so a test that needs a
    // finished race checks command3 itself; if it is already enabled, no time passes.
    for (int ms = 0; ms < kLongestRaceMs && !main().command3.enabled(); ms += 50)
        advance(50);
}

void GameFixture::expectBettingControls(Lighting lighting) {
    const bool lit = lighting == Lighting::Lit;
    // The suffix completes the stored picture's name: lane 1 is compared with "pr1a" when lit and
    // "pr1b" when dim.
    const std::string suffix = lit ? "a" : "b";
    for (int player = 1; player <= kPlayers; ++player) {
        for (int amount : kChipAmounts) {
            const Picture& chip = main().chip(player, amount);
            EXPECT_EQ(chip.enabled(), lit) << "player " << player << "'s chip " << amount;
            EXPECT_TRUE(chip.holds(storedPicture("buck" + std::to_string(amount) + suffix)))
                << "player " << player << "'s chip " << amount;
        }
        for (int lane = 1; lane <= kLanes; ++lane) {
            const Picture& pick = main().pickButton(player, lane);
            EXPECT_EQ(pick.enabled(), lit) << "player " << player << "'s pick " << lane;
            EXPECT_TRUE(pick.holds(storedPicture("pr" + std::to_string(lane) + suffix)))
                << "player " << player << "'s pick " << lane;
        }
    }
}

} // namespace wdx::test
