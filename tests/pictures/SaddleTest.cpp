#include "pictures/PictureStore.h"
#include "pictures/rats/RatLooks.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace wdx {
namespace {

bool isSaddle(QColor pixel, QColor saddle) {
    constexpr int kTolerance = 30;
    return std::abs(pixel.red() - saddle.red()) <= kTolerance &&
           std::abs(pixel.green() - saddle.green()) <= kTolerance &&
           std::abs(pixel.blue() - saddle.blue()) <= kTolerance;
}

// The deepest the saddle's colour runs down any one column of the picture.
int deepestRun(const QImage& image, QColor saddle) {
    int deepest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = isSaddle(image.pixelColor(x, y), saddle) ? run + 1 : 0;
            deepest = std::max(deepest, run);
        }
    }
    return deepest;
}

// The saddle is a shallow cloth that follows the back, with its seat on top:
// in both frames, at 100 % and on a fine screen, its colour runs no deeper
// than half the body, where a cloth hung two thirds of the way down the flank
// reads as a bucket.
TEST(Saddle, LiesShallowOnTheBackInBothFramesOfEverySaddledKind) {
    int saddled = 0;
    for (const RatLook& look : kRatLooks) {
        if (!look.saddle)
            continue;
        ++saddled;
        const qreal scale = look.size == RatSize::Small ? 0.8 : 1.0;
        for (const auto& [name, stride] :
             {std::pair{look.firstFrame, Stride::Stretched}, std::pair{look.secondFrame, Stride::Gathered}}) {
            const qreal bodyDepth = 2 * ratPose(stride, look.gait).torsoRadii.height() * scale;
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = storedPicture(name).image(ratio);
                const int deepest = deepestRun(image, look.saddle->toColor());
                EXPECT_GE(deepest, 2) << name << " at ratio " << ratio << " shows no saddle";
                EXPECT_LE(deepest, bodyDepth * ratio / 2)
                    << name << " at ratio " << ratio << ": the saddle runs " << deepest
                    << " device pixels deep";
            }
        }
    }
    EXPECT_EQ(saddled, 19);
}

} // namespace
} // namespace wdx
