#include "table/Table.h"
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"

#include <optional>

namespace wdx::test {
namespace {

class TableFace : public GameFixture {
protected:
    Table& table() { return main().table(); }
};

// The odds are read once per text, yet follow every write to the label,
// whoever makes it, to a text of the same length among them.
TEST_F(TableFace, OddsFollowEveryTextTheLabelIsGiven) {
    const struct {
        const char* text;
        std::optional<double> odds;
    } cases[] = {{"5", 5},
                 {"7", 7},
                 {"7", 7},
                 {"x", std::nullopt},
                 {"", std::nullopt},
                 {"10", 10},
                 {"-3", -3},
                 {"12a", std::nullopt},
                 {"2", 2}};
    for (const auto& c : cases) {
        main().odds(3).setText(QString::fromLatin1(c.text));
        EXPECT_EQ(table().odds(3), c.odds) << '"' << c.text << '"';
        EXPECT_EQ(table().odds(3), c.odds) << '"' << c.text << "\" read again";
    }
    main().odds(3).setText(QString());
    EXPECT_EQ(table().odds(3), std::nullopt);
    table().setOdds(3, 9);
    EXPECT_EQ(main().odds(3).text(), "9");
    EXPECT_EQ(table().odds(3), 9.0);
}

// A pick or a winner is a lane only when its text is that lane's number
// exactly as the game writes it.
TEST_F(TableFace, PicksAndTheWinnerReadOnlyALanesOwnNumber) {
    const struct {
        const char* text;
        std::optional<int> lane;
    } cases[] = {{"1", 1},
                 {"4", 4},
                 {"X", std::nullopt},
                 {"", std::nullopt},
                 {" 1", std::nullopt},
                 {"01", std::nullopt},
                 {"5", std::nullopt},
                 {"0", std::nullopt}};
    for (const auto& c : cases) {
        main().pick2.setText(QString::fromLatin1(c.text));
        main().winner.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(table().pick(2), c.lane) << '"' << c.text << '"';
        EXPECT_EQ(table().winner(), c.lane) << '"' << c.text << '"';
    }
}

TEST_F(TableFace, MoneyReadsAsNumbersAndNothingWhenTheLabelHoldsNone) {
    EXPECT_EQ(table().purse(1), 200.0);
    table().setPurse(2, -35);
    EXPECT_EQ(main().cash2.text(), "-35");
    EXPECT_FALSE(table().stake(1).has_value());
    EXPECT_FALSE(table().hasStake(1));
    table().setSittingOut(1);
    EXPECT_EQ(main().bet1.text(), "0");
    EXPECT_TRUE(table().sitsOut(1));
    EXPECT_EQ(table().stake(1), 0.0);
    table().setStake(1, 50);
    EXPECT_FALSE(table().sitsOut(1));
    EXPECT_EQ(table().stake(1), 50.0);
    table().setNoPick(1);
    EXPECT_EQ(main().pick1.text(), "X");
    EXPECT_TRUE(table().hasPick(1));
    EXPECT_FALSE(table().pick(1).has_value());
}

// Enabled first, picture second: a lit button can be pressed and shows its
// lit picture, a dim one neither.
TEST_F(TableFace, LightingABigButtonSetsItsFlagAndItsPicture) {
    const struct {
        BigButton button;
        Picture& control;
        const char* lit;
        const char* dim;
    } buttons[] = {{BigButton::PlaceBets, main().command1, "command1", "command1b"},
                   {BigButton::BeginRace, main().command2, "command2", "command2b"},
                   {BigButton::NextRace, main().command3, "command3", "command3b"}};
    for (const auto& b : buttons) {
        table().light(b.button, Lighting::Lit);
        EXPECT_TRUE(b.control.enabled()) << b.lit;
        EXPECT_TRUE(b.control.holds(storedPicture(b.lit))) << b.lit;
        table().light(b.button, Lighting::Dim);
        EXPECT_FALSE(b.control.enabled()) << b.dim;
        EXPECT_TRUE(b.control.holds(storedPicture(b.dim))) << b.dim;
    }
}

} // namespace
} // namespace wdx::test
