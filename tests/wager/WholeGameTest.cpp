#include "pictures/PictureStore.h"
#include "support/GameFixture.h"
#include "support/MarkerTops.h"
#include "table/NumberText.h"

#include <array>

namespace wdx::test {
namespace {

constexpr int kRaces = 120;
// A bound no race comes near: even at odds 10 the mean step crosses the track
// in about 30 steps, some 6 seconds.

// What a player tries in one race: a lane to pick (0 for none) and a chip to
// click (0 for none). The chip is refused when the purse cannot cover it.
struct Wager {
    int lane;
    int amount;
};

class WholeGame : public GameFixture {
protected:
    double purse(int player) { return *readNumber(main().cash(player).text()); }

    // Player 1 bets on every race with a chip that grows and shrinks; player 2
    // skips every seventh race and forgets to pick in every fifth.
    static std::array<Wager, kPlayers> wagersFor(int race) {
        const Wager first{race % kLanes + 1,
                          kChipAmounts[static_cast<std::size_t>(race) % kChipAmounts.size()]};
        Wager second{(race * 3) % kLanes + 1, 10};
        if (race % 7 == 0)
            second = {0, 0};
        else if (race % 5 == 0)
            second.lane = 0;
        return {first, second};
    }

    // Places the bets by clicks and returns each player's stake as the purse
    // allowed it.
    std::array<int, kPlayers> placeBets(int race) {
        const std::array<Wager, kPlayers> wagers = wagersFor(race);
        std::array<int, kPlayers> stakes{};
        for (int player = 1; player <= kPlayers; ++player) {
            const Wager& wager = wagers[player - 1];
            if (wager.lane)
                click(main().pickButton(player, wager.lane));
            if (wager.amount) {
                const bool covered = purse(player) >= wager.amount;
                click(main().chip(player, wager.amount));
                stakes[player - 1] = covered ? wager.amount : 0;
            }
            EXPECT_EQ(main().bet(player).text(),
                      stakes[player - 1] ? numberText(stakes[player - 1]) : QString());
        }
        return stakes;
    }
};

// Many races played only through clicks and time. At every race the purses
// hold exactly what the stakes and the payouts of the rules give.
TEST_F(WholeGame, EveryRaceAccountsForEveryDollar) {
    for (int race = 1; race <= kRaces; ++race) {
        SCOPED_TRACE(testing::Message() << "race " << race);
        ASSERT_TRUE(main().command1.enabled());
        click(main().command1);
        const std::array<double, kPlayers> before{purse(1), purse(2)};
        const std::array<int, kPlayers> stakes = placeBets(race);
        const std::array<Wager, kPlayers> wagers = wagersFor(race);

        click(main().command2);
        click(main().command3);
        ASSERT_FALSE(main().command1.enabled()) << "a race is under way";
        runRace();
        ASSERT_TRUE(main().command3.enabled());
        ASSERT_TRUE(main().command3.holds(storedPicture("command3")));

        const std::optional<double> winner = readNumber(main().winner.text());
        ASSERT_TRUE(winner && *winner >= 1 && *winner <= kLanes) << "declared before the finish";
        const int winningLane = static_cast<int>(*winner);
        EXPECT_EQ(main().win1.top(), kMarkerTops[static_cast<std::size_t>(winningLane - 1)]);
        const double odds = *readNumber(main().odds(winningLane).text());
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_EQ(main().rat(lane).left(), 9600);

        click(main().command3);
        for (int player = 1; player <= kPlayers; ++player) {
            const int stake = stakes[player - 1];
            const bool won = stake && wagers[player - 1].lane == winningLane;
            EXPECT_EQ(purse(player), before[player - 1] - stake + (won ? stake * odds : 0))
                << "player " << player;
        }
        EXPECT_FALSE(main().command3.enabled());
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_FALSE(main().race(lane).enabled());
    }
}

} // namespace
} // namespace wdx::test
