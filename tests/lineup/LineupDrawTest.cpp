/*
 * Presses the line-up button, by click or by calling its handler, and checks what the table then
 * shows against the rosters and the picture store. Fixed seeds and a virtual clock make the
 * line-ups repeatable, so some tests compare exact rats and generator states. Another counts
 * thousands of presses and tests the counts for uniformity, turning the shown names back into draw
 * numbers. The rest cover rats with odds of their own and a press in the middle of a race.
 */
#include "lineup/LineupDraw.h"
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"
#include "table/NumberText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace wdx::test {
namespace {

// The view carries its own length and need not end in a zero, so the size is passed on. Decoding
// as UTF-8 keeps accented names comparable with the label's text.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The draw number of the rat a lane shows, found by its name; names are unique
// within a lane. 0 when the name is none of the lane's.
int shownNumber(MainWindow& main, int lane) {
    for (int number = 1; number <= rosterSize(lane); ++number)
        if (text(rosterEntry(lane, number).name) == main.name(lane).text())
            return number;
    // Roster numbers start at 1, so 0 cannot be mistaken for a rat.
    return 0;
}

// Pearson's statistic of observed counts against equal chances.
double chiSquare(const std::vector<int>& counts, int samples) {
    // samples must be the sum of the counts and above zero. Counts of 8 and 12 from 20 samples
    // expect 10 each and give 0.4 + 0.4 = 0.8; equal counts give 0.
    const double expected = static_cast<double>(samples) / static_cast<double>(counts.size());
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

using LineupDraw = GameFixture;

TEST_F(LineupDraw, PressShowsTheLineupAndLightsTheBetting) {
    // Hidden first, so that finding the runners visible afterwards proves that the press showed
    // them.
    for (int lane = 1; lane <= kLanes; ++lane)
        main().rat(lane).setVisible(false);
    const QString purse = main().cash1.text();

    click(main().command1);

    EXPECT_FALSE(main().command1.enabled());
    EXPECT_TRUE(main().command1.holds(storedPicture("command1b")));
    EXPECT_TRUE(main().command2.enabled());
    EXPECT_TRUE(main().command2.holds(storedPicture("command2")));
    expectBettingControls(Lighting::Lit);
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_TRUE(main().rat(lane).visible());
        EXPECT_EQ(main().rat(lane).left(), 210) << "the runners stay where they stand";
        EXPECT_EQ(main().rat(lane).picture(), nullptr) << "the animation gives the runners their frames";
    }
    EXPECT_EQ(main().racenum.text(), "1");
    EXPECT_EQ(main().cash1.text(), purse);
    EXPECT_FALSE(main().command3.enabled());
    EXPECT_FALSE(main().race1.enabled());
    EXPECT_FALSE(main().wintimer1.enabled());
}

// A press reseeds once, draws the four odds, then reseeds again before each
// lane's rat. The fixture's seed and clock give these three line-ups, a second
// apart; Flash brings his own odds.
TEST_F(LineupDraw, PressTakesOddsThenOneRatPerLaneFromTheGenerator) {
    struct Shown {
        const char* name;
        const char* picture;
        const char* odds;
    };
    const struct {
        std::array<Shown, kLanes> lanes;
        std::uint64_t state;
    } presses[] = {
        {{{{"Cheeseyface", "r7a", "3"},
           {"Flash", "astro1", "2"},
           {"Titan", "m3a", "4"},
           {"Angel", "r4a", "4"}}},
         15960725727219244644ULL},
        {{{{"Stinky", "r6a", "6"},
           {"Ganesh", "ganesh1", "10"},
           {"O.M.E.G.A.", "omega1a", "9"},
           {"Head Buster", "r9a", "5"}}},
         18115102203157467469ULL},
        {{{{"Dirt Bike", "r1a", "6"},
           {"Pukie", "r8a", "9"},
           {"O.M.E.G.A.", "omega1a", "7"},
           {"Psycho", "evil1", "9"}}},
         17133811405025010899ULL},
    };
    int press = 0;
    for (const auto& expected : presses) {
        ++press;
        // Calls the handler directly, because a press leaves the button disabled and a click on it
        // would do nothing the second time.
        main::Command1_Click(main());

        // The state also catches a draw too many or too few that happens to leave the labels
        // right.
        EXPECT_EQ(random.state(), expected.state) << "press " << press;
        for (int lane = 1; lane <= kLanes; ++lane) {
            const Shown& shown = expected.lanes[static_cast<std::size_t>(lane - 1)];
            SCOPED_TRACE("press " + std::to_string(press) + ", lane " + std::to_string(lane));
            EXPECT_EQ(main().name(lane).text(), text(shown.name));
            EXPECT_TRUE(main().portrait(lane).holds(storedPicture(shown.picture)));
            EXPECT_EQ(main().odds(lane).text(), shown.odds);
        }
        advance(1000);
    }
    EXPECT_EQ(main().racenum.text(), "3");
}

TEST_F(LineupDraw, RareRatsBringTheirOwnOddsWhateverWasDrawn) {
    // After an ordinary press, each lane gets odds of 7, which no rat brings as its own. Any lane
    // that still shows 7 below was therefore not given its rat's odds.
    main::Command1_Click(main());
    for (int lane = 1; lane <= kLanes; ++lane)
        main().odds(lane).setText("7");

    // These are the numbers of the "astro1" rat in each lane; they differ because the rosters
    // differ in length.
    showDrawnRat(main(), 1, 33);
    showDrawnRat(main(), 2, 33);
    showDrawnRat(main(), 3, 32);
    showDrawnRat(main(), 4, 35);

    const std::array<const char*, kLanes> astroNames{"Futura", "Flash", "Astro", "Astra"};
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_TRUE(main().portrait(lane).holds(storedPicture("astro1")));
        EXPECT_EQ(main().name(lane).text(), astroNames[lane - 1]);
        EXPECT_EQ(main().odds(lane).text(), "2");
    }

    showDrawnRat(main(), 4, 34);
    EXPECT_EQ(main().name4.text(), "Monster");
    EXPECT_EQ(main().odds4.text(), "10");

    // Number 33 has no fixed odds in lane 4, so the 10 that Monster left must still stand.
    showDrawnRat(main(), 4, 33);
    EXPECT_EQ(main().name4.text(), "O.M.E.G.A. II");
    EXPECT_EQ(main().odds4.text(), "10") << "an ordinary rat keeps the odds the lane has";
}

// Thousands of presses without the clock moving: every lane's draw and every
// lane's odds stay uniform, and the lanes' draws do not follow each other even
// though all five reseeds of a press read the same time.
TEST_F(LineupDraw, DrawsAreUniformAndIndependentOverManyPresses) {
    // Enough presses to expect 200 or more showings of each rat: 7000 / 35 = 200 in lane 4, the
    // longest roster.
    constexpr int kPresses = 7000;
    std::array<std::vector<int>, kLanes> numberCounts;
    std::array<std::vector<int>, kLanes> oddsCounts;
    for (int lane = 1; lane <= kLanes; ++lane) {
        // Slots count from 0: draw number n goes to n - 1, and odds from 2 to 10 go to the nine
        // slots at odds - 2.
        numberCounts[lane - 1].assign(static_cast<std::size_t>(rosterSize(lane)), 0);
        oddsCounts[lane - 1].assign(9, 0);
    }
    std::array<int, kLanes - 1> sameAsNextLane{};

    for (int press = 0; press < kPresses; ++press) {
        main::Command1_Click(main());
        std::array<int, kLanes> numbers{};
        for (int lane = 1; lane <= kLanes; ++lane) {
            const int number = shownNumber(main(), lane);
            ASSERT_GE(number, 1) << "lane " << lane << " shows " << main().name(lane).text().toStdString();
            const RosterEntry entry = rosterEntry(lane, number);
            ASSERT_TRUE(main().portrait(lane).holds(storedPicture(entry.picture)));
            // Text that is no number becomes 0 and fails the lower bound, before the odds are used
            // as an index.
            const int odds = static_cast<int>(readNumber(main().odds(lane).text()).value_or(0));
            ASSERT_GE(odds, 2);
            ASSERT_LE(odds, 10);
            // A rat with fixed odds hides the odds that were drawn. Counting it would swell the
            // slots for 2 or 10, so it is only checked against its roster entry.
            if (entry.fixedOdds)
                ASSERT_EQ(odds, *entry.fixedOdds);
            else
                ++oddsCounts[lane - 1][static_cast<std::size_t>(odds - 2)];
            ++numberCounts[lane - 1][static_cast<std::size_t>(number - 1)];
            numbers[lane - 1] = number;
        }
        // Counts the presses in which neighbouring lanes show the same number; the last lane has
        // no next one. Over 7000 presses about 206 matches are expected, and the check below
        // allows roughly 57 either way, which is four standard deviations. Lanes that followed
        // each other would match far more often.
        for (int lane = 1; lane < kLanes; ++lane)
            sameAsNextLane[lane - 1] += numbers[lane - 1] == numbers[lane] ? 1 : 0;
    }

    // Critical values at 0.1 %: 32, 33, 31 and 34 degrees of freedom for the rats, 8 for the odds.
    const std::array<double, kLanes> ratLimits{62.49, 63.87, 61.10, 65.25};
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_LT(chiSquare(numberCounts[lane - 1], kPresses), ratLimits[lane - 1]) << "lane " << lane;
        // Presses that showed a rat with fixed odds were left out, so the sample size is the sum
        // of the counts and not kPresses.
        int oddsSamples = 0;
        for (int count : oddsCounts[lane - 1])
            oddsSamples += count;
        EXPECT_LT(chiSquare(oddsCounts[lane - 1], oddsSamples), 26.12) << "lane " << lane;
    }
    // Two independent lanes show the same number in about one press in 34.
    for (int lane = 1; lane < kLanes; ++lane)
        EXPECT_NEAR(sameAsNextLane[lane - 1], kPresses / 34.0, 4 * std::sqrt(kPresses / 34.0))
            << "lane " << lane;
}

TEST_F(LineupDraw, PressDuringARaceRedrawsAndRelightsBettingWithoutStoppingIt) {
    click(main().command1);
    click(main().chip(1, 50));
    click(main().pickButton(1, 3));
    click(main().command2);
    // Lets the race run before the position and purse are noted, so the comparisons below are made
    // with the bet placed and the runners under way.
    advance(1000);
    const int left = main().rat2.left();
    const QString purse = main().cash1.text();

    // The first press left the button disabled, so it is lit by hand to let the click through in
    // mid-race.
    main().command1.setEnabled(true);
    click(main().command1);

    EXPECT_TRUE(main().command2.enabled());
    EXPECT_TRUE(main().chip(2, 100).enabled());
    EXPECT_TRUE(main().race2.enabled());
    EXPECT_TRUE(main().Timer1.enabled());
    // No virtual time passes between the two readings, so a difference could only come from the
    // press itself.
    EXPECT_EQ(main().rat2.left(), left);
    EXPECT_EQ(main().bet1.text(), "50");
    EXPECT_EQ(main().pick1.text(), "3");
    EXPECT_EQ(main().cash1.text(), purse);
    // Both presses count, although the first race was never finished.
    EXPECT_EQ(main().racenum.text(), "2");
}

} // namespace
} // namespace wdx::test
