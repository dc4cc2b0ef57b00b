#include "pictures/PictureStore.h"
#include "support/GameFixture.h"

namespace wdx::test {
namespace {

struct Bets {
    const char* pick;
    const char* stake;
    const char* purse;
};

class Settlement : public GameFixture {
protected:
    // A finished race as "2. Begin Race" and the race leave it: the stakes
    // already out of the purses, every runner on the finish line, "3. Next
    // Race" lit and the marker blinking on the winner's row.
    void finish(const char* winner, const char* winningOdds, Bets player1, Bets player2) {
        const Bets bets[] = {player1, player2};
        for (int player = 1; player <= kPlayers; ++player) {
            main().pick(player).setText(QString::fromLatin1(bets[player - 1].pick));
            main().bet(player).setText(QString::fromLatin1(bets[player - 1].stake));
            main().cash(player).setText(QString::fromLatin1(bets[player - 1].purse));
        }
        for (int lane = 1; lane <= kLanes; ++lane) {
            main().odds(lane).setText(QStringLiteral("3"));
            main().name(lane).setText(QStringLiteral("Whisker"));
            main().rat(lane).setLeft(9600);
        }
        if (const int lane = QString::fromLatin1(winner).toInt())
            main().odds(lane).setText(QString::fromLatin1(winningOdds));
        main().winner.setText(QString::fromLatin1(winner));
        main().Timer1.setEnabled(true);
        advance(1);
    }
    void nextRace() { click(main().command3); }
    QString purse(int player) { return main().cash(player).text(); }
};

struct Payout {
    const char* winner;
    const char* odds;
    Bets player1;
    Bets player2;
    const char* purse1;
    const char* purse2;
};

// The purse already gave up the stake at the start, so a winning pick gets
// stake × odds back and everyone else keeps what the start left.
TEST_F(Settlement, PaysStakeTimesOddsToEveryWinningPick) {
    const Payout cases[] = {
        {"3", "7", {"3", "50", "150"}, {"X", "0", "200"}, "500", "200"},
        {"2", "4", {"2", "10", "190"}, {"2", "100", "100"}, "230", "500"},
        {"1", "2", {"1", "10", "190"}, {"4", "10", "190"}, "210", "190"},
        {"4", "10", {"4", "10", "190"}, {"X", "5", "0"}, "290", "0"},
        {"", "", {"1", "10", "190"}, {"X", "0", "200"}, "190", "200"},
    };
    for (const Payout& c : cases) {
        finish(c.winner, c.odds, c.player1, c.player2);
        ASSERT_TRUE(main().command3.enabled());
        nextRace();
        EXPECT_EQ(purse(1), c.purse1) << "winner \"" << c.winner << "\"";
        EXPECT_EQ(purse(2), c.purse2) << "winner \"" << c.winner << "\"";
    }
}

TEST_F(Settlement, ClearsTheRaceAndHandsPlayBackToPlaceBets) {
    const Artwork* portrait = main().portrait(2).picture();
    main().racenum.setText(QStringLiteral("7"));
    finish("2", "5", {"2", "10", "190"}, {"3", "5", "195"});
    advance(400);
    nextRace();

    for (int player = 1; player <= kPlayers; ++player) {
        EXPECT_EQ(main().bet(player).text(), "");
        EXPECT_EQ(main().pick(player).text(), "");
    }
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_EQ(main().odds(lane).text(), "");
        EXPECT_EQ(main().name(lane).text(), "");
        EXPECT_FALSE(main().rat(lane).visible());
        EXPECT_EQ(main().rat(lane).left(), 210);
    }
    EXPECT_EQ(main().winner.text(), "");
    EXPECT_EQ(main().racenum.text(), "7");
    EXPECT_EQ(main().portrait(2).picture(), portrait);
    EXPECT_FALSE(main().command3.enabled());
    EXPECT_TRUE(main().command3.holds(storedPicture("command3b")));
    EXPECT_TRUE(main().command1.enabled());
    EXPECT_TRUE(main().command1.holds(storedPicture("command1")));

    EXPECT_FALSE(main().blink1.enabled());
    EXPECT_FALSE(main().wintimer1.enabled());
    EXPECT_TRUE(main().Timer1.enabled());
    advance(1000);
    EXPECT_FALSE(main().win1.visible());
    EXPECT_FALSE(main().command3.enabled()) << "the watch finds the runners at the start";
}

// A runner whose last step ended exactly on the line still had its timer
// running when "3. Next Race" lit. That timer must not carry the runner off
// the start line once the next line-up has written fresh odds.
TEST_F(Settlement, StopsARaceTimerThatOutlivedItsRace) {
    finish("1", "2", {"1", "10", "190"}, {"X", "0", "200"});
    main().race(3).setEnabled(true);
    nextRace();
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_FALSE(main().race(lane).enabled());
        main().odds(lane).setText(QStringLiteral("6"));
    }
    advance(1000);
    EXPECT_EQ(main().rat(3).left(), 210);
}

} // namespace
} // namespace wdx::test
