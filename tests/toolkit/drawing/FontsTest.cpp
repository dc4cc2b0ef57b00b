/*
 * Checks how point sizes turn into pixel sizes and which family each Face resolves to. QFontInfo
 * reports the family Qt really matched, so the family checks depend on the fonts the test process
 * can find.
 */
#include "toolkit/drawing/Fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace wdx {
namespace {

TEST(Fonts, TurnsPointsIntoPixelsAtNinetySixDotsPerInch) {
    // Pixels are points times 96/72, so 8.25 gives 11. Each size listed comes out whole, so no
    // rounding rule is tested here.
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {9, 12}, {9.75, 13}, {12, 16}, {13.5, 18}, {14.25, 19}, {20.25, 27}, {24, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(pixelSizeFor(c.points), c.pixels) << c.points;
}

TEST(Fonts, ServesArialWithAFaceOfTheSameMetrics) {
    const QFont font = fontFor({Face::Arial, 9.75, FontStyle::BoldItalic});
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

TEST(Fonts, UsesTheSansSerifBitmapOnlyWhereItsStrikeFits) {
    EXPECT_EQ(QFontInfo(fontFor({Face::MsSansSerif, 8.25, FontStyle::Regular})).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(fontFor({Face::MsSansSerif, 8.25, FontStyle::Regular}, 2.0)).family(),
              "Liberation Sans")
        << "a bitmap strike would come out at half size on a scaled screen";
    // At 12 points, 16 pixels high, the outline family is expected even without scaling.
    const QFont large = fontFor({Face::MsSansSerif, 12, FontStyle::Regular});
    EXPECT_EQ(QFontInfo(large).family(), "Liberation Sans");
    EXPECT_EQ(large.pixelSize(), 16);
}

} // namespace
} // namespace wdx
