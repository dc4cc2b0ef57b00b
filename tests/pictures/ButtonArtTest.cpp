#include "Pixels.h"

#include "pictures/ButtonArt.h"
#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "pictures/WindowPictures.h"
#include "toolkit/drawing/Rgb.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wdx {
namespace {

constexpr std::array<qreal, 2> kRatios{1.0, 2.0};

// The colour at a logical point of a picture rendered at `image`'s ratio.
QColor colourAt(const QImage& image, QPointF point) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio));
}

// Every pixel of the rows from `top` down to the foot has the colour `expected`.
bool footIs(const QImage& image, QColor expected, int top) {
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != expected)
                return false;
    return true;
}

// Every pixel of the outermost ring has the colour `expected`: nothing drawn
// on the ground reaches the picture's edge.
bool ringIs(const QImage& image, QColor expected) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x)
        if (image.pixelColor(x, 0) != expected || image.pixelColor(x, bottom) != expected)
            return false;
    for (int y = 0; y <= bottom; ++y)
        if (image.pixelColor(0, y) != expected || image.pixelColor(right, y) != expected)
            return false;
    return true;
}

int inkPixels(const QImage& image, QColor ground) {
    return countPixels(image, [ground](QColor c) { return c != ground; });
}

struct ButtonPair {
    std::string_view lit;
    std::string_view dim;
    QSize size;
};

// Every picture button's pair, from the one list of their names, with the size
// of the controls that show it.
const std::vector<ButtonPair> kButtonPairs = [] {
    std::vector<ButtonPair> pairs;
    const auto add = [&pairs](const auto& buttons, QSize size) {
        for (const ButtonPictures& button : buttons)
            pairs.push_back({button.lit, button.dim, size});
    };
    add(kBigButtonPictures, kBigButtonSize);
    add(kChipPictures, kChipSize);
    add(kPickPictures, kPickButtonSize);
    return pairs;
}();

TEST(ButtonPictures, HaveTheSizeOfTheirControlsAtEveryRatio) {
    for (const ButtonPair& pair : kButtonPairs) {
        for (const std::string_view name : {pair.lit, pair.dim}) {
            SCOPED_TRACE(std::string(name));
            const Artwork& picture = storedPicture(name);
            EXPECT_EQ(picture.size(), pair.size);
            EXPECT_EQ(picture.image(2.0).size(), pair.size * 2);
        }
    }
}

TEST(ButtonPictures, LitAndDimLookDifferent) {
    for (const ButtonPair& pair : kButtonPairs) {
        SCOPED_TRACE(std::string(pair.lit));
        EXPECT_NE(storedPicture(pair.lit).image(), storedPicture(pair.dim).image());
    }
}

// White letters mark a lit button; a dim one has only grey ones.
TEST(ButtonPictures, OnlyLitPicturesHaveWhiteLetters) {
    const auto whitish = [](QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 235; };
    for (const ButtonPair& pair : kButtonPairs) {
        SCOPED_TRACE(std::string(pair.lit));
        EXPECT_GT(countPixels(storedPicture(pair.lit).image(2.0), whitish), 20);
        EXPECT_EQ(countPixels(storedPicture(pair.dim).image(2.0), whitish), 0);
    }
}

// Two different texts in the same look must not come out as the same picture.
TEST(ButtonPictures, EachButtonShowsItsOwnText) {
    EXPECT_NE(storedPicture("command1").image(), storedPicture("command2").image());
    EXPECT_NE(storedPicture("buck5b").image(), storedPicture("buck50b").image());
    EXPECT_NE(storedPicture("pr3a").image(), storedPicture("pr4a").image());
}

// The big and pick buttons stand on gold and must melt into it: their whole
// outer ring is the band's gold, lit or dim, so no letter spills onto it either.
TEST(ButtonPictures, FramedButtonsHaveAGoldMarginAllAround) {
    for (const ButtonPair& pair : kButtonPairs) {
        if (pair.size == kChipSize)
            continue;
        for (const std::string_view name : {pair.lit, pair.dim}) {
            for (const qreal ratio : kRatios) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio));
                EXPECT_TRUE(ringIs(storedPicture(name).image(ratio), kGold.toColor()));
            }
        }
    }
}

TEST(ButtonPictures, BigButtonFieldIsGoldWhenLitAndDarkWhenDim) {
    const QPointF insideFrame(12, 29);
    const QPointF onFrame(79, 5);
    const QColor lit = colourAt(storedPicture("command1").image(), insideFrame);
    const QColor dim = colourAt(storedPicture("command1b").image(), insideFrame);
    EXPECT_EQ(lit, kGold.toColor());
    EXPECT_LT(dim.value(), kGold.toColor().value() * 3 / 4);
    EXPECT_EQ(colourAt(storedPicture("command1b").image(), onFrame), QColor(Qt::black));
}

TEST(ButtonPictures, ChipsAreGreenNotesThatGoNearlyBlackWhenDim) {
    const QPointF besideTheAmount(1.5, 10);
    const QColor lit = colourAt(storedPicture("buck10a").image(), besideTheAmount);
    const QColor dim = colourAt(storedPicture("buck10b").image(), besideTheAmount);
    EXPECT_GT(lit.green(), lit.red() + 40);
    EXPECT_GT(lit.green(), lit.blue() + 40);
    EXPECT_GT(dim.green(), dim.red());
    EXPECT_LT(dim.value(), 48);
}

struct WordPicture {
    WindowPicture id;
    QSize size;
    Rgb ground;
};

// Each word picture is opaque, and its ground is the colour of the surface it
// lies on (the red and blue panels are one step lighter, 192, by design).
constexpr std::array<WordPicture, 10> kWordPictures{{
    {WindowPicture::WinnerCaption, {110, 32}, kGold},
    {WindowPicture::ShortLogo, {85, 54}, kGold},
    {WindowPicture::RaceNumber, {71, 24}, {63, 63, 63}},
    {WindowPicture::ProductLogo, {141, 37}, {63, 63, 63}},
    {WindowPicture::PlayerOne, {80, 26}, {191, 0, 0}},
    {WindowPicture::PlayerTwo, {86, 26}, {0, 0, 191}},
    {WindowPicture::YourRatRed, {92, 25}, {191, 0, 0}},
    {WindowPicture::YourBetRed, {90, 22}, {191, 0, 0}},
    {WindowPicture::YourRatBlue, {92, 25}, {0, 0, 191}},
    {WindowPicture::YourBetBlue, {90, 22}, {0, 0, 191}},
}};

TEST(WindowPictures, WordPicturesSitOnTheirSurfaceColourWithNoLetterTouchingTheEdge) {
    for (const WordPicture& caption : kWordPictures) {
        const Artwork& picture = windowPicture(caption.id);
        EXPECT_EQ(picture.size(), caption.size);
        for (const qreal ratio : kRatios) {
            SCOPED_TRACE(std::to_string(static_cast<int>(caption.id)) + " at " + std::to_string(ratio));
            const QImage image = picture.image(ratio);
            EXPECT_TRUE(ringIs(image, caption.ground.toColor()));
            EXPECT_GT(inkPixels(image, caption.ground.toColor()), image.width() * image.height() / 10);
        }
    }
}

TEST(WindowPictures, AllButTheExitButtonAreOpaque) {
    for (int id = 0; id <= static_cast<int>(WindowPicture::YourBetBlue); ++id) {
        const auto which = static_cast<WindowPicture>(id);
        if (which == WindowPicture::Exit)
            continue;
        SCOPED_TRACE(id);
        for (const qreal ratio : kRatios)
            EXPECT_TRUE(isOpaque(windowPicture(which).image(ratio)));
    }
}

// The web address's box covers the short-name logo from its row 44 down.
TEST(WindowPictures, ShortLogoKeepsItsLettersAboveTheWebAddress) {
    const QImage image = windowPicture(WindowPicture::ShortLogo).image(2.0);
    EXPECT_TRUE(footIs(image, kGold.toColor(), 2 * 44));
}

TEST(WindowPictures, ExitIsARedDiscOnATransparentGround) {
    const Artwork& exit = windowPicture(WindowPicture::Exit);
    EXPECT_EQ(exit.size(), QSize(28, 26));
    for (const qreal ratio : kRatios) {
        const QImage image = exit.image(ratio);
        for (const QPointF corner : {QPointF(0, 0), QPointF(27, 0), QPointF(0, 25), QPointF(27, 25)})
            EXPECT_EQ(colourAt(image, corner).alpha(), 0);
        const QColor aboveTheWord = colourAt(image, QPointF(14, 5));
        EXPECT_EQ(aboveTheWord.alpha(), 255);
        EXPECT_GT(aboveTheWord.red(), 2 * aboveTheWord.green());
        EXPECT_GT(aboveTheWord.red(), 2 * aboveTheWord.blue());
    }
}

// The word must neither fill the disc from edge to edge nor blur: every pixel
// the white letters reach, even in part, keeps four pixels of red between it
// and the disc's rim, and at every ratio the zoom draws it at, whole or not,
// most of them are all but white. A pixel counts as lettering once it is more
// than half white: its green, which the red disc has little of, rises past 130.
TEST(WindowPictures, ExitLetteringIsCrispAndKeepsARedMarginInsideTheDisc) {
    const Artwork& exit = windowPicture(WindowPicture::Exit);
    constexpr qreal kRadius = 12.5;
    constexpr qreal kMargin = 4;
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.126, 2.5, 3.0, 4.25}) {
        const QImage image = exit.image(ratio);
        int lettering = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() < 255 || colour.green() <= 130)
                    continue;
                ++lettering;
                white += std::min({colour.red(), colour.green(), colour.blue()}) >= 200 ? 1 : 0;
                const QPointF at = QPointF(x + 0.5, y + 0.5) / ratio - QPointF(14, 13);
                EXPECT_LE(std::hypot(at.x(), at.y()), kRadius - kMargin) << x << ", " << y << " at " << ratio;
            }
        }
        EXPECT_GT(lettering, 20) << "no lettering at " << ratio;
        EXPECT_GE(4 * white, 3 * lettering)
            << white << " of " << lettering << " pixels are white or nearly at " << ratio;
    }
}

// Where the white letters of EXIT stand: the columns that hold a pixel of
// lettering, as the test above counts it, gathered into runs.
std::vector<std::pair<int, int>> letterColumns(const QImage& image) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool lettering = false;
        for (int y = 0; y < image.height() && !lettering; ++y) {
            const QColor colour = image.pixelColor(x, y);
            lettering = colour.alpha() == 255 && colour.green() > 130;
        }
        if (!lettering)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The four letters stand apart at every ratio the zoom and the screens draw
// the button at, a column of red at the least between each and the next;
// and at 100 %, where a slant one pixel wide blends into the red, the X too
// is drawn in pure white steps, with no pink pixel anywhere in the word.
TEST(WindowPictures, ExitsLettersStandApartAtEveryRatioAndAreWhiteAtOneHundredPercent) {
    const Artwork& exit = windowPicture(WindowPicture::Exit);
    std::vector<qreal> ratios{2.126, 4.25};
    for (const qreal screen : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        for (const qreal zoom : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            ratios.push_back(screen * zoom);
    for (const qreal ratio : ratios) {
        const std::vector<std::pair<int, int>> letters = letterColumns(exit.image(ratio));
        EXPECT_EQ(letters.size(), 4u) << letters.size() << " runs of letters at " << ratio;
    }
    const QImage hundred = exit.image(1.0);
    const int pink = countPixels(hundred, [](QColor c) { return c.green() > 130 && c.green() < 245; });
    EXPECT_EQ(pink, 0) << "pixels of the word blend into the red at 100 %";
}

TEST(WindowPictures, WinnerMarkerIsABluePlateGlowingOnBlack) {
    const Artwork& marker = windowPicture(WindowPicture::WinnerMarker);
    EXPECT_EQ(marker.size(), QSize(146, 54));
    const QImage image = marker.image();
    EXPECT_EQ(colourAt(image, QPointF(0, 0)), QColor(Qt::black));
    EXPECT_EQ(colourAt(image, QPointF(9, 27)), QColor(0, 0, 255));
    const QColor glow = colourAt(image, QPointF(4, 27));
    EXPECT_EQ(glow.red() + glow.green(), 0);
    EXPECT_GT(glow.blue(), 0);
    EXPECT_LT(glow.blue(), 255);
    EXPECT_GT(countPixels(image, [](QColor c) { return c == Qt::white; }), 100);
}

// The banner reads from top to bottom: its black letters run down a tall,
// narrow strip of white.
TEST(WindowPictures, TrackBannerRunsDownTheStrip) {
    const Artwork& banner = windowPicture(WindowPicture::TrackBanner);
    EXPECT_EQ(banner.size(), QSize(24, 176));
    const QImage image = banner.image();
    EXPECT_TRUE(ringIs(image, Qt::white));
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).value() < 64) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(bottom - top, 140);
}

TEST(WindowPictures, AreFoundByTheirLayoutNames) {
    EXPECT_EQ(findWindowPicture("exit"), &windowPicture(WindowPicture::Exit));
    EXPECT_EQ(findWindowPicture("yourBetBlue"), &windowPicture(WindowPicture::YourBetBlue));
    EXPECT_EQ(findWindowPicture("placeholder"), &windowPicture(WindowPicture::PlaceholderPortrait));
    EXPECT_EQ(findWindowPicture("Exit"), nullptr);
    EXPECT_EQ(findWindowPicture(""), nullptr);
}

} // namespace
} // namespace wdx
