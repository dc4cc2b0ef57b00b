/*
 * Plays the betting phase by clicking chips and lane buttons, then reads the stake, pick and purse
 * texts back from the main window. A chip sets the stake if the purse covers it, and a lane button
 * sets the pick. Neither click takes money from the purse.
 */
#include "support/GameFixture.h"

namespace wdx::test {
namespace {

class PicksAndStakes : public GameFixture {
protected:
    // The betting controls ignore clicks until this button has drawn a line-up, so every test
    // starts with it.
    PicksAndStakes() { click(main().command1); }
};

TEST_F(PicksAndStakes, AChipIsTakenOnlyWhenThePurseCoversIt) {
    struct Case {
        const char* purse;
        const char* stakeBefore;
        int chip;
        const char* stakeAfter;
    };
    // A covered chip replaces the earlier stake instead of adding to it: 50 over 100 leaves 50. A
    // refused chip leaves the earlier stake standing, and a purse equal to the chip is enough.
    const Case cases[] = {
        {"200", "", 100, "100"}, {"200", "100", 50, "50"}, {"50", "", 50, "50"}, {"50", "", 100, ""},
        {"50", "10", 100, "10"}, {"60", "50", 100, "50"},  {"0", "", 1, ""},     {"0", "", 100, ""},
        {"4", "", 1, "1"},       {"4", "", 5, ""},         {"4", "1", 10, "1"},  {"-20", "", 1, ""},
    };
    for (const Case& c : cases)
        for (int player = 1; player <= kPlayers; ++player) {
            main().cash(player).setText(c.purse);
            main().bet(player).setText(c.stakeBefore);
            click(main().chip(player, c.chip));
            EXPECT_EQ(main().bet(player).text(), c.stakeAfter)
                << "player " << player << ", purse " << c.purse << ", chip $" << c.chip;
            EXPECT_EQ(main().cash(player).text(), c.purse);
        }
}

// Player 2 still has the opening purse, so the same chip is refused for one player and taken for
// the other.
TEST_F(PicksAndStakes, AChipTestsOnlyItsOwnPlayersPurse) {
    main().cash1.setText("0");
    click(main().chip(1, 5));
    click(main().chip(2, 5));
    EXPECT_EQ(main().bet1.text(), "");
    EXPECT_EQ(main().bet2.text(), "5");
}

TEST_F(PicksAndStakes, TheLastPickStandsAndBothPlayersMayPickOneLane) {
    click(main().pickButton(1, 3));
    click(main().pickButton(1, 1));
    click(main().pickButton(2, 1));
    EXPECT_EQ(main().pick1.text(), "1");
    EXPECT_EQ(main().pick2.text(), "1");
    for (int lane = 1; lane <= kLanes; ++lane) {
        click(main().pickButton(2, lane));
        EXPECT_EQ(main().pick2.text(), QString::number(lane));
    }
    EXPECT_EQ(main().pick1.text(), "1");
}

} // namespace
} // namespace wdx::test
