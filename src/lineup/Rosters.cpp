/*
 * Turns a lane and a draw number into the rat to show, using two constant tables. Numbers 1 to 30
 * index rows shared by the four lanes, and higher ones are searched for among rats that belong to
 * a single lane. The line-up draw takes its upper bound from rosterSize and passes the result to
 * rosterEntry, so the sizes and both tables must agree. A lane or number outside them throws
 * std::out_of_range.
 */
#include "lineup/Rosters.h"

#include "table/Counts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace wdx {
namespace {

// Numbers 1 to 30 show the same pictures in every lane, each under a name of
// the lane's own.
struct CommonRow {
    // Lookup goes by the row's position, not by this field, so the rows must stay in order from 1
    // without a gap.
    int number;
    // A picture may stand in two rows: "r1a" has numbers 1 and 12, while "evil1" has only 29.
    std::string_view picture;
    // Ordered by lane, with lane 1 at index 0.
    std::array<std::string_view, kLanes> names;
};

// clang-format off
constexpr std::array<CommonRow, 30> kCommonRows{{
    {1,  "r1a",     {"Dirt Bike",         "Jupiter",       "Giant",             "Prom Date"}},
    {2,  "r2a",     {"Immaculatta",       "Bumblebee",     "Ninja",             "Krishna"}},
    {3,  "r3a",     {"Happy Nice",        "Dr. Armstrong", "Brutacio",          "Bad as a Snake"}},
    {4,  "r4a",     {"Fortune's Fool",    "Filthy",        "Butter-Fu",         "Scrappy"}},
    {5,  "r5a",     {"Turbo",             "Comet",         "Lil Shabaaz",       "Sputnik"}},
    {6,  "r6a",     {"Stinky",            "Gung Ho",       "Sickly",            "I Eat Feces"}},
    {7,  "r7a",     {"Cheeseyface",       "Destructo",     "Stinko Cheesey",    "Crackhead"}},
    {8,  "r8a",     {"Vomit",             "Pukie",         "Gorvo Gorvo",       "Alberto"}},
    {9,  "r9a",     {"Old Stealymouth",   "Triumph",       "Mono",              "Skull Crusher"}},
    {10, "r10a",    {"Suicidal",          "Rabid Oswald",  "Schlumpy",          "Masking Tape"}},
    {11, "r11a",    {"Armpit",            "Pee Pee",       "Scotch Tape",       "The Admiral"}},
    {12, "r1a",     {"Sluggo",            "Baby",          "Pietaster",         "Revolver"}},
    {13, "r2a",     {"Lucy",              "Crab Apple",    "Giovanni",          "Mushy"}},
    {14, "r3a",     {"Curtis",            "W",             "Lord Stinko",       "Vile"}},
    {15, "r4a",     {"Cheeky Charles",    "Tungsten",      "Sabrina",           "Angel"}},
    {16, "r5a",     {"Midget",            "Lisa",          "Willis",            "Little Stinky"}},
    {17, "r6a",     {"The Devil Himself", "Regis",         "Armadillio",        "Puccio"}},
    {18, "r7a",     {"Cheeseyface II",    "Marquis",       "Radish X",          "Big Daddy"}},
    {19, "r8a",     {"Little Engine",     "Poopie",        "Nixi",              "Tiko Tiko"}},
    {20, "r9a",     {"Charlotte",         "Christophé",    "Ginger",            "Head Buster"}},
    {21, "r10a",    {"Monkey",            "Turb",          "Sporty",            "Wodie"}},
    {22, "r11a",    {"Stacey",            "Señor Speedy",  "Scary!",            "Boochacha"}},
    {23, "m1a",     {"Mackafacka",        "Butch",         "P-Funk",            "DJ Zero"}},
    {24, "m2a",     {"Glacier Mack",      "Vanessica",     "Vomit Jr.",         "Little Comet"}},
    {25, "m3a",     {"Spike",             "Goblin",        "Titan",             "Old Stealymouth Jr."}},
    {26, "m1a",     {"Tikki",             "Ritchie",       "Fishy",             "Freak"}},
    {27, "m2a",     {"Sasha",             "Tiny",          "Audrey",            "Potato"}},
    {28, "m3a",     {"Hermes",            "Boom-Boom",     "Chino",             "The Unclean One"}},
    {29, "evil1",   {"Death",             "The Reverend",  "Bubonic Nightmare", "Psycho"}},
    {30, "albino1", {"Hell's Snowball",   "Frosty Pell",   "Zero",              "Albino Joe"}},
}};

// Each lane ends with a few rats of its own. Only the astro rats, one a lane,
// and lane 4's "Monster" carry fixed odds.
struct OwnRow {
    int lane;
    // Without fixed odds the lane keeps those drawn just before its rat.
    RosterEntry entry;
};

// Each lane's numbers run on from 31, so its size is 30 plus its rows here: lane 2 has four, which
// makes 34. A row added without raising the lane's size would never be drawn.
constexpr std::array<OwnRow, 14> kOwnRows{{
    {1, {31, "x1",       "X",                 std::nullopt}},
    {1, {32, "gold1",    "The Golden Mouse",  std::nullopt}},
    {1, {33, "astro1",   "Futura",            2}},
    {2, {31, "shadow1",  "Shadow",            std::nullopt}},
    {2, {32, "ganesh1",  "Ganesh",            std::nullopt}},
    {2, {33, "astro1",   "Flash",             2}},
    {2, {34, "phantom1", "The Phantom Mouse", std::nullopt}},
    {3, {31, "omega1a",  "O.M.E.G.A.",        std::nullopt}},
    {3, {32, "astro1",   "Astro",             2}},
    {4, {31, "rocket1",  "Rocket",            std::nullopt}},
    {4, {32, "corpse1",  "Corpso the Great",  std::nullopt}},
    {4, {33, "omega2a",  "O.M.E.G.A. II",     std::nullopt}},
    {4, {34, "monster1", "Monster",           10}},
    {4, {35, "astro1",   "Astra",             2}},
}};
// clang-format on

constexpr std::array<int, kLanes> kRosterSizes{33, 34, 32, 35};

void checkLane(int lane) {
    if (lane < 1 || lane > kLanes)
        throw std::out_of_range("no such lane: " + std::to_string(lane));
}

} // namespace

int rosterSize(int lane) {
    checkLane(lane);
    return kRosterSizes[static_cast<std::size_t>(lane - 1)];
}

RosterEntry rosterEntry(int lane, int number) {
    checkLane(lane);
    // Zero and negative numbers fail this test too, match no row in the search below and end at
    // the throw.
    if (number >= 1 && number <= static_cast<int>(kCommonRows.size())) {
        const CommonRow& row = kCommonRows[static_cast<std::size_t>(number - 1)];
        // Number 20 in lane 3 reads row 19, name 2: "Ginger" with picture "r9a". The views point
        // at string literals, so the entry stays valid after the return.
        return {row.number, row.picture, row.names[static_cast<std::size_t>(lane - 1)], std::nullopt};
    }
    // Both lane and number must match, as lanes reuse numbers: 33 is "Futura" in lane 1 and
    // "Flash" in lane 2, but lane 3 stops at 32 and throws.
    for (const OwnRow& row : kOwnRows)
        if (row.lane == lane && row.entry.number == number)
            return row.entry;
    throw std::out_of_range("lane " + std::to_string(lane) + " has no rat number " + std::to_string(number));
}

} // namespace wdx
