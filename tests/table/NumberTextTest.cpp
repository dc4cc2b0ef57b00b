/*
 * Checks how numberText writes a double as a whole number and how readNumber turns such text back,
 * giving an empty optional for what it refuses. Each is tried alone on listed cases, then both
 * together in a round trip.
 */
#include "table/NumberText.h"

#include <gtest/gtest.h>

namespace wdx {
namespace {

// Fractions are cut off toward zero, not rounded: 7.9 gives 7, and -0.4 gives 0 without a minus
// sign.
TEST(NumberText, WritesWholeNumbersWithoutExponentPointOrSeparator) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {200, "200"},
        {-5, "-5"},
        {7.9, "7"},
        {-0.4, "0"},
        {1e15, "1000000000000000"},
        {-1e15, "-1000000000000000"},
        {123456789012, "123456789012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, ReadsWholeNumberTextsAndRefusesEverythingElse) {
    EXPECT_EQ(readNumber(QStringLiteral("200")), 200.0);
    EXPECT_EQ(readNumber(QStringLiteral("-35")), -35.0);
    EXPECT_EQ(readNumber(QStringLiteral("1000000000000000")), 1e15);
    // Up to 15 digits a double holds exactly; past them the nearest double is
    // read, and padding or leading zeros change nothing.
    EXPECT_EQ(readNumber(QStringLiteral("999999999999999")), 999999999999999.0);
    // This is 2^53 + 1, which no double can hold, so it reads as 2^53.
    EXPECT_EQ(readNumber(QStringLiteral("9007199254740993")), 9007199254740992.0);
    EXPECT_EQ(readNumber(QStringLiteral("0042")), 42.0);
    EXPECT_EQ(readNumber(QStringLiteral(" 42 ")), 42.0);
    for (const char* bad : {"", " ", "X", "1e5", "1.5", "--1", "12a", "-"})
        EXPECT_FALSE(readNumber(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(NumberText, RoundTripsEveryPurseTheGameCanReach) {
    // Exact comparison works because these are whole numbers no larger than 2^53.
    for (double value : {-300.0, -1.0, 0.0, 1.0, 199.0, 5000.0, 9007199254740992.0})
        EXPECT_EQ(readNumber(numberText(value)), value);
}

} // namespace
} // namespace wdx
