#include "Pixels.h"

#include "pictures/PictureStore.h"
#include "pictures/RunningFrames.h"
#include "toolkit/drawing/Artwork.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wdx {
namespace {

struct KindFrames {
    std::string_view first;
    std::string_view second;
};

constexpr std::array<KindFrames, 26> kTwoFrameKinds{{
    {"r1a", "r1b"},         {"r2a", "r2b"},         {"r3a", "r3b"},           {"r4a", "r4b"},
    {"r5a", "r5b"},         {"r6a", "r6b"},         {"r7a", "r7b"},           {"r8a", "r8b"},
    {"r9a", "r9b"},         {"r10a", "r10b"},       {"r11a", "r11b"},         {"m1a", "m1b"},
    {"m2a", "m2b"},         {"m3a", "m3b"},         {"albino1", "albino2"},   {"evil1", "evil2"},
    {"astro1", "astro2"},   {"x1", "x2"},           {"gold1", "gold2"},       {"ganesh1", "ganesh2"},
    {"shadow1", "shadow2"}, {"omega1a", "omega1b"}, {"monster1", "monster2"}, {"omega2a", "omega2b"},
    {"corpse1", "corpse2"}, {"rocket1", "rocket2"},
}};

// A picture the size of a running frame, with its alpha.
QImage drawnWithAlpha(const Artwork::Drawing& drawing, qreal devicePixelRatio) {
    return Artwork(kRunningFrameSize, drawing).image(devicePixelRatio);
}

// The same without alpha, for comparing colours.
QImage drawn(const Artwork::Drawing& drawing, qreal devicePixelRatio = 1.0) {
    return drawnWithAlpha(drawing, devicePixelRatio).convertToFormat(QImage::Format_RGB32);
}

Artwork::Drawing runningFrame(std::string_view name) {
    return [name](QPainter& painter) { drawRunningFrame(painter, name); };
}

QImage frame(std::string_view name, qreal devicePixelRatio = 1.0) {
    return drawn(runningFrame(name), devicePixelRatio);
}

std::vector<std::string_view> allFrameNames() {
    std::vector<std::string_view> names{"phantom1"};
    for (const KindFrames& kind : kTwoFrameKinds) {
        names.push_back(kind.first);
        names.push_back(kind.second);
    }
    return names;
}

bool isAllWhite(const QImage& image) {
    return countPixels(image, [](QColor c) { return c != QColor(Qt::white); }) == 0;
}

// The frames are drawn afresh for each screen's pixel ratio; at each one the
// white ground must cover the whole picture, with no transparent pixel left for
// the track to show through and white corners that meet the white track.
TEST(RunningFrames, EveryFrameFillsItsPictureWithAnOpaqueWhiteGround) {
    ASSERT_EQ(allFrameNames().size(), 53u);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const std::string_view name : allFrameNames()) {
            SCOPED_TRACE(std::string(name) + " at ratio " + std::to_string(ratio));
            const QImage image = drawnWithAlpha(runningFrame(name), ratio);
            ASSERT_EQ(image.size(), kRunningFrameSize * ratio);
            EXPECT_TRUE(isOpaque(image));
            const int right = image.width() - 1;
            const int bottom = image.height() - 1;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255));
        }
    }
}

// The first pixel of the outermost rows and columns that `allowed` refuses, if any.
std::optional<QPoint> inkOnTheEdge(const QImage& image, const std::function<bool(QColor)>& allowed) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        const bool edgeRow = y == 0 || y == bottom;
        for (int x = 0; x <= right; x += edgeRow ? 1 : right) {
            if (!allowed(image.pixelColor(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Nothing of a rat may be cut by the edge of its picture: whiskers, tail tips,
// paws and antennae all end inside it, so the outermost rows and columns hold
// only the white ground. The crowned kind's glow is a soft pale halo and may
// fade out over the edge, but nothing darker than it may.
TEST(RunningFrames, EveryRatEndsInsideItsPicture) {
    const auto white = [](QColor c) { return c == QColor(Qt::white); };
    const auto paleGlow = [](QColor c) { return c.red() >= 230 && c.green() >= 220; };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const std::string_view name : allFrameNames()) {
            const bool glows = name == "ganesh1" || name == "ganesh2";
            const std::optional<QPoint> ink =
                inkOnTheEdge(frame(name, ratio), glows ? std::function<bool(QColor)>(paleGlow) : white);
            EXPECT_FALSE(ink) << name << " at ratio " << ratio << " reaches the edge at " << ink->x() << ", "
                              << ink->y();
        }
    }
}

// The picture store knows every frame by the name the animation asks for,
// at race size.
TEST(RunningFrames, EveryFrameIsStoredUnderItsNameAtRaceSize) {
    for (const std::string_view name : allFrameNames()) {
        const Artwork* stored = findStoredPicture(name);
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_EQ(stored->size(), QSize(94, 43)) << name;
    }
}

TEST(RunningFrames, PhantomIsPlainWhite) {
    EXPECT_TRUE(isAllWhite(frame("phantom1")));
    EXPECT_TRUE(isAllWhite(frame("phantom1", 2.0)));
}

TEST(RunningFrames, EveryOtherFrameShowsARat) {
    for (const std::string_view name : allFrameNames()) {
        if (name != "phantom1") {
            EXPECT_FALSE(isAllWhite(frame(name))) << name;
        }
    }
}

TEST(RunningFrames, TheTwoFramesOfAKindDiffer) {
    for (const KindFrames& kind : kTwoFrameKinds)
        EXPECT_NE(frame(kind.first), frame(kind.second)) << kind.first;
}

TEST(RunningFrames, NoTwoFramesLookTheSame) {
    const std::vector<std::string_view> names = allFrameNames();
    std::vector<QImage> images;
    for (const std::string_view name : names)
        images.push_back(frame(name));
    for (std::size_t i = 0; i < images.size(); ++i) {
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << names[i] << " looks like " << names[j];
    }
}

// The rocket car does not gallop: its driver and body stay put, while the
// flames behind its exhaust, the beacon on its fin and the spokes of both
// wheels change from frame to frame, so it shows motion at race size.
TEST(RunningFrames, RocketFramesDifferVisiblyInTheFlamesAndNowhereElse) {
    const QImage first = frame("rocket1");
    const QImage second = frame("rocket2");
    // The jets and the balls of fire they spit lie behind the car's nozzles.
    const QRect flames(0, 20, 12, 20);
    int inFlames = 0;
    int elsewhere = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                ++(flames.contains(x, y) ? inFlames : elsewhere);
    EXPECT_EQ(elsewhere, 0) << "the driver, the car, its beacon or its wheels changed";
    EXPECT_GE(inFlames, 60) << "the flames should change visibly";
}

TEST(PlaceholderPortrait, IsADifferentPictureFromTheRatItShows) {
    const QImage placeholder = drawn([](QPainter& painter) { drawPlaceholderPortrait(painter); });
    ASSERT_EQ(placeholder.size(), kRunningFrameSize);
    EXPECT_EQ(placeholder.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(isAllWhite(placeholder));
    EXPECT_NE(placeholder, frame("r7a"));
}

} // namespace
} // namespace wdx
