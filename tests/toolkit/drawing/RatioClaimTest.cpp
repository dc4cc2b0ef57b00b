#include "toolkit/drawing/RatioClaim.h"
#include "toolkit/drawing/Artwork.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace wdx {
namespace {

// Stepping through the zooms draws each picture once at each new ratio and
// lets go of the ratio left behind.
TEST(RatioClaim, FreesThePicturesOfARatioNoWindowUsesAnyMore) {
    int drawings = 0;
    const Artwork counted(QSize(4, 4), [&](QPainter&) { ++drawings; });
    RatioClaim window;
    RatioClaim other;
    window.set(1.5);
    other.set(1.0);
    counted.pixels(1.5);
    counted.pixels(1.0);
    counted.pixels(1.5);
    EXPECT_EQ(drawings, 2);

    window.set(2.0);
    counted.pixels(1.0);
    EXPECT_EQ(drawings, 2) << "the ratio another window still uses is kept";
    counted.pixels(1.5);
    EXPECT_EQ(drawings, 3) << "the ratio left behind was freed and is drawn afresh";
}

} // namespace
} // namespace wdx
