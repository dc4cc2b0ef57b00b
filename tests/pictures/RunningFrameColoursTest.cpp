/*
 * Checks the running frames by colour and by proportion, on the pictures as the store hands them
 * out. Both tests take their images from atRaceSize, which gives one image pixel per logical point
 * in a format without alpha, so table coordinates index pixels directly and whole pixel values can
 * be compared. The first test walks a table of points and measures how far the colour found there
 * lies from the one described. The second ignores colour, reduces each picture to the box round
 * its ink and compares the boxes of a smaller and a full-size kind. No state passes between the
 * tests; the table is constant.
 */
#include "pictures/PictureStore.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace wdx {
namespace {

// Asks the store's picture for ratio 1, so a point such as (44, 19) is also the pixel (44, 19). At
// ratio 2 the same point would lie at (88, 38) and every sample would read the wrong place.
QImage atRaceSize(std::string_view name) {
    // Without alpha each pixel reads back with its top byte at 255, which lets drawnArea compare
    // it whole with qRgb(255, 255, 255).
    return storedPicture(name).image(1.0).convertToFormat(QImage::Format_RGB32);
}

// One point of a running frame at ratio 1 and the colour the kind's look
// names for what lies there, within a tolerance for shading.
struct Sample {
    // The name the picture store knows the frame by. The views in the table point at string
    // literals, so they stay valid for the whole run.
    std::string_view frame;
    // Must lie inside the 94 by 43 picture, since pixelColor gives an invalid colour beyond it.
    // The points for the smaller kinds fit a shrink to four fifths about column 47, half the
    // width, and a ground row near 39: the fur point (62, 24) becomes 47 + 0.8 * 15 = 59 and 39 -
    // 0.8 * 15 = 27, as in the m1a row.
    QPoint at;
    QColor described;
    // Goes into the failure message alone and takes no part in the comparison.
    std::string_view what;
    // Largest difference allowed in a single channel, inclusive. It stays last because nearly all
    // rows leave it out and take 40; the phantom's row sets 0, so there the pixel must be exactly
    // white.
    int tolerance = 40;
};

// Every kind is sampled where its look is told: the fur, the saddle in both
// poses, the eyes, and the pieces the special kinds wear.
const std::array kSamples{
    Sample{"r1a", {62, 24}, {126, 129, 138}, "grey fur"},
    Sample{"r1a", {44, 19}, {126, 58, 172}, "purple saddle"},
    Sample{"r1b", {47, 15}, {126, 58, 172}, "purple saddle, gathered"},
    Sample{"r1a", {77, 19}, {20, 16, 22}, "black eye"},
    Sample{"r2a", {62, 24}, {88, 68, 54}, "dark taupe fur"},
    Sample{"r2a", {44, 19}, {246, 204, 30}, "yellow saddle"},
    Sample{"r2b", {47, 15}, {246, 204, 30}, "yellow saddle, gathered"},
    Sample{"r2b", {74, 22}, {20, 16, 22}, "black eye, gathered"},
    Sample{"r3a", {62, 24}, {188, 166, 142}, "light taupe fur"},
    Sample{"r3a", {44, 19}, {36, 146, 62}, "green saddle"},
    Sample{"r3b", {47, 15}, {36, 146, 62}, "green saddle, gathered"},
    Sample{"r4a", {62, 24}, {46, 50, 60}, "slate-black fur"},
    Sample{"r4a", {44, 19}, {34, 86, 214}, "blue saddle"},
    Sample{"r4b", {47, 15}, {34, 86, 214}, "blue saddle, gathered"},
    Sample{"r5a", {62, 24}, {246, 245, 240}, "white fur"},
    Sample{"r5a", {44, 19}, {136, 44, 100}, "plum saddle"},
    Sample{"r5b", {47, 15}, {136, 44, 100}, "plum saddle, gathered"},
    Sample{"r5a", {77, 19}, {20, 16, 22}, "black eye"},
    Sample{"r6a", {62, 24}, {122, 108, 98}, "brown-grey fur"},
    Sample{"r6a", {44, 19}, {28, 28, 30}, "black saddle"},
    Sample{"r6b", {47, 15}, {28, 28, 30}, "black saddle, gathered"},
    Sample{"r7a", {62, 24}, {84, 84, 90}, "dark grey fur"},
    Sample{"r7a", {44, 19}, {72, 8, 132}, "indigo saddle"},
    Sample{"r7b", {47, 15}, {72, 8, 132}, "indigo saddle, gathered"},
    Sample{"r8a", {62, 24}, {224, 225, 230}, "pale grey fur"},
    Sample{"r8a", {44, 19}, {212, 30, 34}, "red saddle"},
    Sample{"r8b", {47, 15}, {212, 30, 34}, "red saddle, gathered"},
    Sample{"r9a", {62, 24}, {108, 124, 148}, "blue-grey fur"},
    Sample{"r9a", {44, 19}, {212, 30, 34}, "red saddle"},
    Sample{"r9b", {47, 15}, {212, 30, 34}, "red saddle, gathered"},
    Sample{"r9a", {76, 19}, {214, 230, 240}, "pale eye"},
    Sample{"r10a", {62, 24}, {180, 180, 182}, "light grey fur"},
    Sample{"r10a", {44, 19}, {40, 222, 50}, "bright green saddle"},
    Sample{"r10b", {47, 15}, {40, 222, 50}, "bright green saddle, gathered"},
    Sample{"r11a", {62, 24}, {188, 166, 142}, "light taupe fur"},
    Sample{"r11a", {44, 19}, {104, 182, 242}, "sky-blue saddle"},
    Sample{"r11b", {47, 15}, {104, 182, 242}, "sky-blue saddle, gathered"},
    // The smaller kinds stand at four fifths round the middle of the ground line.
    Sample{"m1a", {59, 27}, {172, 164, 148}, "greige fur"},
    Sample{"m1a", {44, 23}, {126, 58, 172}, "purple saddle"},
    Sample{"m1b", {47, 20}, {126, 58, 172}, "purple saddle, gathered"},
    Sample{"m2a", {59, 27}, {242, 230, 196}, "cream fur"},
    Sample{"m2a", {44, 23}, {152, 92, 224}, "violet saddle"},
    Sample{"m2b", {47, 20}, {152, 92, 224}, "violet saddle, gathered"},
    Sample{"m3a", {59, 27}, {150, 128, 112}, "taupe fur"},
    Sample{"m3a", {44, 23}, {212, 30, 34}, "red saddle"},
    Sample{"m3b", {47, 20}, {212, 30, 34}, "red saddle, gathered"},
    Sample{"albino1", {62, 24}, {252, 249, 249}, "white fur"},
    Sample{"albino1", {44, 19}, {246, 136, 180}, "pink saddle"},
    Sample{"albino2", {47, 15}, {246, 136, 180}, "pink saddle, gathered"},
    Sample{"albino1", {67, 13}, {250, 128, 170}, "pink ear"},
    Sample{"albino1", {77, 19}, {228, 54, 104}, "pink eye"},
    Sample{"evil1", {50, 28}, {24, 22, 27}, "all-black fur"},
    Sample{"evil1", {77, 19}, {255, 36, 24}, "glowing red eye"},
    Sample{"astro1", {63, 26}, {84, 84, 90}, "dark grey fur"},
    Sample{"astro1", {40, 29}, {250, 206, 24}, "yellow harness"},
    Sample{"astro2", {43, 23}, {250, 206, 24}, "yellow harness, gathered"},
    Sample{"astro1", {76, 15}, {214, 172, 72}, "brass goggle frame"},
    Sample{"astro1", {71, 5}, {40, 180, 50}, "green antenna tip"},
    Sample{"x1", {74, 14}, {242, 236, 214}, "bone skull"},
    Sample{"x1", {76, 19}, {40, 34, 36}, "empty eye socket"},
    Sample{"x1", {67, 9}, {160, 60, 220}, "purple mohawk"},
    Sample{"gold1", {62, 24}, {246, 196, 36}, "golden-yellow fur"},
    Sample{"gold1", {44, 19}, {244, 124, 20}, "orange saddle"},
    Sample{"gold2", {47, 15}, {244, 124, 20}, "orange saddle, gathered"},
    Sample{"phantom1", {46, 24}, {255, 255, 255}, "nothing but white", 0},
    Sample{"ganesh1", {62, 24}, {36, 108, 236}, "bright blue fur"},
    Sample{"ganesh1", {44, 19}, {246, 204, 30}, "yellow saddle"},
    Sample{"ganesh2", {47, 15}, {246, 204, 30}, "yellow saddle, gathered"},
    // The crown sits over the ear and the top of the head, in front of both.
    Sample{"ganesh1", {70, 10}, {240, 192, 40}, "yellow crown over the ear"},
    Sample{"ganesh1", {60, 14}, {255, 240, 160}, "pale yellow glow"},
    Sample{"shadow1", {46, 24}, {70, 70, 76}, "dark grey silhouette"},
    Sample{"shadow2", {47, 22}, {70, 70, 76}, "dark grey silhouette, gathered"},
    Sample{"omega1a", {62, 26}, {30, 30, 36}, "black armour"},
    Sample{"omega1a", {44, 19}, {244, 124, 20}, "orange saddle"},
    Sample{"omega1b", {47, 15}, {244, 124, 20}, "orange saddle, gathered"},
    Sample{"omega1a", {60, 15}, {246, 130, 20}, "orange back spike"},
    Sample{"omega1b", {31, 11}, {246, 130, 20}, "orange back spike, gathered"},
    Sample{"omega1a", {85, 21}, {160, 162, 170}, "grey snout"},
    Sample{"omega1a", {77, 19}, {255, 36, 24}, "red eye"},
    Sample{"monster1", {62, 24}, {72, 200, 60}, "bright green fur"},
    Sample{"monster1", {44, 19}, {138, 140, 144}, "grey saddle"},
    Sample{"monster2", {47, 15}, {138, 140, 144}, "grey saddle, gathered"},
    Sample{"monster1", {67, 13}, {150, 60, 192}, "purple ear"},
    Sample{"monster1", {15, 22}, {150, 60, 192}, "purple tail"},
    Sample{"monster1", {83, 28}, {250, 242, 212}, "ivory fang"},
    Sample{"monster1", {75, 19}, {252, 222, 40}, "yellow eye"},
    Sample{"omega2a", {60, 22}, {150, 156, 162}, "grey plates"},
    Sample{"omega2b", {60, 24}, {150, 156, 162}, "grey plates, gathered"},
    Sample{"omega2a", {33, 21}, {120, 124, 132}, "grey hip joint"},
    Sample{"omega2a", {77, 19}, {255, 36, 24}, "red eye"},
    Sample{"corpse1", {62, 22}, {122, 150, 92}, "green fur"},
    Sample{"corpse1", {47, 25}, {130, 88, 48}, "brown patch"},
    Sample{"corpse2", {48, 22}, {130, 88, 48}, "brown patch, gathered"},
    Sample{"corpse1", {77, 17}, {226, 224, 168}, "pale dead eye"},
    Sample{"rocket1", {60, 17}, {140, 140, 146}, "grey driver"},
    Sample{"rocket1", {16, 11}, {255, 40, 30}, "red beacon"},
    Sample{"rocket1", {5, 27}, {250, 130, 20}, "orange flame"},
    Sample{"rocket2", {7, 26}, {250, 130, 20}, "orange flame, sputtering"},
};

// The largest of the three channel differences, not their sum, so a tolerance bounds each channel
// separately. Between (126, 58, 172) and (150, 60, 192) the differences are 24, 2 and 20: the
// result is 24, within 40, where the sum of 46 would not be. Alpha is ignored.
int channelDistance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

TEST(RunningFrameColours, EachKindShowsItsDescribedColoursWhereItsLookPutsThem) {
    for (const Sample& sample : kSamples) {
        const QColor got = atRaceSize(sample.frame).pixelColor(sample.at);
        // EXPECT rather than ASSERT, so one wrong colour does not hide the samples after it.
        EXPECT_LE(channelDistance(got, sample.described), sample.tolerance)
            << sample.frame << " at " << sample.at.x() << ", " << sample.at.y() << " should show its "
            << sample.what << " " << sample.described.name().toStdString() << ", shows "
            << got.name().toStdString();
    }
}

// The box round everything that is not the white ground.
QRect drawnArea(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the box by
    // itself. An all-white image returns it still null.
    QRect area;
    // The match with white is exact, so even a faintly tinted pixel on a soft edge widens the box.
    // Ink at (3, 5) and (10, 20) alone would give a box 8 wide and 16 high.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
    return area;
}

// The smaller kinds are the same rat at four fifths, paws on the same ground.
TEST(RunningFrameColours, TheSmallerKindsAreFourFifthsOfAFullSizeRat) {
    // Each pair holds the same pose, a with a and b with b, because a gathered rat has a different
    // outline from a stretched one. Fur and saddle colours may differ, as the boxes depend on
    // shape alone.
    for (const auto& [small, full] :
         {std::pair{"m1a", "r1a"}, std::pair{"m2b", "r1b"}, std::pair{"m3a", "r3a"}}) {
        const QRect smallArea = drawnArea(atRaceSize(small));
        const QRect fullArea = drawnArea(atRaceSize(full));
        SCOPED_TRACE(std::string(small) + " beside " + full);
        // The slack of two pixels leaves room for box edges that fall on whole pixels: a full-size
        // width of 80 asks for 64 and accepts 62 to 66.
        EXPECT_NEAR(smallArea.width(), 0.8 * fullArea.width(), 2.0);
        EXPECT_NEAR(smallArea.height(), 0.8 * fullArea.height(), 2.0);
        // The lowest inked row is compared unscaled, because shrinking about the ground line
        // leaves that line where it was. A rat shrunk about its own middle could pass both size
        // checks and still float above the ground.
        EXPECT_NEAR(smallArea.bottom(), fullArea.bottom(), 1.0);
    }
}

} // namespace
} // namespace wdx
