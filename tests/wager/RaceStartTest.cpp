#include "wager/RaceStart.h"
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"

#include <iterator>

namespace wdx::test {
namespace {

class RaceStart : public GameFixture {
protected:
    void setPlayer(int player, const char* purse, const char* stake, const char* pick) {
        main().cash(player).setText(purse);
        main().bet(player).setText(stake);
        main().pick(player).setText(pick);
    }

    void expectPlayer(int player, const char* purse, const char* stake, const char* pick) {
        EXPECT_EQ(main().cash(player).text(), purse) << "player " << player;
        EXPECT_EQ(main().bet(player).text(), stake) << "player " << player;
        EXPECT_EQ(main().pick(player).text(), pick) << "player " << player;
    }

    void clickEveryBettingControl() {
        for (int player = 1; player <= kPlayers; ++player) {
            for (int amount : kChipAmounts)
                click(main().chip(player, amount));
            for (int lane = 1; lane <= kLanes; ++lane)
                click(main().pickButton(player, lane));
        }
    }
};

// A stake is taken from the purse whether or not it has a pick; a player with
// no stake takes no part, marked by stake "0" and pick "X".
TEST_F(RaceStart, TakesStakesAndMarksPlayersWhoTakeNoPart) {
    struct Row {
        const char* purse;
        const char* stake;
        const char* pick;
        const char* purseAfter;
        const char* stakeAfter;
        const char* pickAfter;
    };
    const Row rows[] = {
        {"200", "100", "2", "100", "100", "2"}, {"5", "5", "3", "0", "5", "3"},
        {"200", "10", "", "190", "10", "X"},    {"200", "", "4", "200", "0", "X"},
        {"200", "", "", "200", "0", "X"},
    };
    const int count = static_cast<int>(std::size(rows));
    for (int i = 0; i < count; ++i) {
        // Player 2 plays another row in the same press, so neither player's
        // steps can leak into the other's.
        const Row& first = rows[i];
        const Row& second = rows[(i + 2) % count];
        setPlayer(1, first.purse, first.stake, first.pick);
        setPlayer(2, second.purse, second.stake, second.pick);

        main::Command2_Click(main());

        expectPlayer(1, first.purseAfter, first.stakeAfter, first.pickAfter);
        expectPlayer(2, second.purseAfter, second.stakeAfter, second.pickAfter);
    }
}

TEST_F(RaceStart, DimsTheBettingAndStartsTheRace) {
    click(main().command1);
    click(main().chip(1, 10));
    click(main().pickButton(1, 2));

    click(main().command2);

    EXPECT_FALSE(main().command2.enabled());
    EXPECT_TRUE(main().command2.holds(storedPicture("command2b")));
    expectBettingControls(Lighting::Dim);
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_TRUE(main().race(lane).enabled());
    EXPECT_TRUE(main().wintimer1.enabled());
    EXPECT_TRUE(main().Timer1.enabled());
    EXPECT_FALSE(main().command1.enabled());
    expectPlayer(1, "190", "10", "2");
    expectPlayer(2, "200", "0", "X");

    clickEveryBettingControl();
    click(main().command2);
    expectPlayer(1, "190", "10", "2");
    expectPlayer(2, "200", "0", "X");
}

TEST_F(RaceStart, BettingControlsIgnoreClicksBeforeTheFirstLineup) {
    clickEveryBettingControl();
    click(main().command2);
    expectPlayer(1, "200", "", "");
    expectPlayer(2, "200", "", "");
    EXPECT_FALSE(main().race1.enabled());
}

// Once the hidden re-draw control has lit the draw again, every further start
// takes the stakes once more, untested, and the purse may fall below 0.
TEST_F(RaceStart, EveryRepeatedStartTakesTheStakesAgain) {
    click(main().command1);
    click(main().chip(1, 100));
    click(main().pickButton(1, 4));
    click(main().pickButton(2, 1));
    const char* purses[] = {"100", "0", "-100"};
    for (const char* purse : purses) {
        click(main().command2);
        expectPlayer(1, purse, "100", "4");
        expectPlayer(2, "200", "0", "X");
        EXPECT_TRUE(main().race1.enabled());
        advance(400);
        main().command1.setEnabled(true);
        click(main().command1);
    }
}

} // namespace
} // namespace wdx::test
