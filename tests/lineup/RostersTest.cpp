/*
 * Checks the four lanes' rosters as fixed data: their lengths, names, pictures and the few odds
 * that rats bring with them. Whole-roster loops test the rules that hold for each entry, while a
 * table of chosen entries pins exact names and pictures. The last test checks that lanes and
 * numbers out of range are refused with an exception.
 */
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "table/Counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace wdx {
namespace {

// The picture that numbers 1 to 30 give in every lane: r1a to r11a twice over,
// m1a to m3a twice over, then evil1 and albino1.
std::string commonPicture(int number) {
    // Joins the kind, the index and an 'a': 'r' and 3 give "r3a".
    const auto numbered = [](char kind, int index) {
        std::string name(1, kind);
        name += std::to_string(index);
        name += 'a';
        return name;
    };
    // The remainder starts the pictures again after eleven: 11 gives r11a, 12 gives (12 - 1) % 11
    // + 1 = 1 and so r1a, and 22 gives r11a again.
    if (number <= 22)
        return numbered('r', (number - 1) % 11 + 1);
    // Here the cycle is three long: 23 gives m1a, 25 gives m3a, 26 gives m1a again and 28 gives
    // m3a.
    if (number <= 28)
        return numbered('m', (number - 23) % 3 + 1);
    return number == 29 ? "evil1" : "albino1";
}

TEST(Rosters, EveryDrawNumberOfEveryLaneHasARatOfTheStore) {
    // The lengths add up to 33 + 34 + 32 + 35 = 134, the total expected below.
    const std::array<int, kLanes> sizes{33, 34, 32, 35};
    std::set<std::string_view> names;
    int entries = 0;
    for (int lane = 1; lane <= kLanes; ++lane) {
        ASSERT_EQ(rosterSize(lane), sizes[static_cast<std::size_t>(lane - 1)]);
        for (int number = 1; number <= rosterSize(lane); ++number) {
            const RosterEntry entry = rosterEntry(lane, number);
            EXPECT_EQ(entry.number, number);
            EXPECT_NE(findStoredPicture(entry.picture), nullptr) << entry.picture;
            EXPECT_FALSE(entry.name.empty());
            names.insert(entry.name);
            ++entries;
        }
    }
    EXPECT_EQ(entries, 134);
    // A set drops duplicates, so its size equals the number of entries only if no name occurs
    // twice, within a lane or across lanes.
    EXPECT_EQ(names.size(), 134u) << "a name belongs to one lane only";
}

TEST(Rosters, NumbersOneToThirtyShowTheSamePicturesInEveryLaneWithoutFixedOdds) {
    for (int lane = 1; lane <= kLanes; ++lane)
        for (int number = 1; number <= 30; ++number) {
            const RosterEntry entry = rosterEntry(lane, number);
            EXPECT_EQ(entry.picture, commonPicture(number)) << "lane " << lane << " number " << number;
            EXPECT_EQ(entry.fixedOdds, std::nullopt);
        }
}

TEST(Rosters, NamedEntriesAndOnlyTheAstroRatsAndMonsterBringOdds) {
    struct Case {
        int lane;
        int number;
        std::string_view picture;
        std::string_view name;
        std::optional<int> fixedOdds;
    };
    // Includes pairs that are easy to mix up: 7 and 18 in lane 1 share a picture but not a name,
    // and number 16 has different names in lanes 1 and 3. The accented names check that the text's
    // encoding is kept.
    const Case cases[] = {
        {1, 4, "r4a", "Fortune's Fool", std::nullopt},
        {1, 7, "r7a", "Cheeseyface", std::nullopt},
        {1, 18, "r7a", "Cheeseyface II", std::nullopt},
        {1, 16, "r5a", "Midget", std::nullopt},
        {3, 16, "r5a", "Willis", std::nullopt},
        {2, 20, "r9a", "Christophé", std::nullopt},
        {2, 22, "r11a", "Señor Speedy", std::nullopt},
        {1, 30, "albino1", "Hell's Snowball", std::nullopt},
        {4, 25, "m3a", "Old Stealymouth Jr.", std::nullopt},
        {1, 31, "x1", "X", std::nullopt},
        {1, 33, "astro1", "Futura", 2},
        {2, 33, "astro1", "Flash", 2},
        {2, 34, "phantom1", "The Phantom Mouse", std::nullopt},
        {3, 31, "omega1a", "O.M.E.G.A.", std::nullopt},
        {3, 32, "astro1", "Astro", 2},
        {4, 33, "omega2a", "O.M.E.G.A. II", std::nullopt},
        {4, 34, "monster1", "Monster", 10},
        {4, 35, "astro1", "Astra", 2},
    };
    for (const Case& c : cases) {
        const RosterEntry entry = rosterEntry(c.lane, c.number);
        EXPECT_EQ(entry.picture, c.picture) << c.name;
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.fixedOdds, c.fixedOdds) << c.name;
    }

    // The table lists only some entries, so this count over all lanes shows that no unlisted rat
    // brings odds: four with "astro1" and Monster make 5.
    int withOdds = 0;
    for (int lane = 1; lane <= kLanes; ++lane)
        for (int number = 1; number <= rosterSize(lane); ++number)
            withOdds += rosterEntry(lane, number).fixedOdds ? 1 : 0;
    EXPECT_EQ(withOdds, 5);
}

TEST(Rosters, RefusesALaneOrNumberOutsideTheRosters) {
    // The numbers lie one step outside the valid range: 0 below the first, 34 above lane 1's 33
    // and 33 above lane 3's 32. Lanes 5 and 0 do the same for the lane.
    EXPECT_THROW(rosterEntry(1, 0), std::out_of_range);
    EXPECT_THROW(rosterEntry(1, 34), std::out_of_range);
    EXPECT_THROW(rosterEntry(3, 33), std::out_of_range);
    EXPECT_THROW(rosterEntry(5, 1), std::out_of_range);
    EXPECT_THROW(rosterSize(0), std::out_of_range);
}

} // namespace
} // namespace wdx
