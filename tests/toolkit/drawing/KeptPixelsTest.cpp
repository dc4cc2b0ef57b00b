#include "toolkit/drawing/KeptPixels.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>

namespace wdx {
namespace {

// A picture as drawn, 20 x 20 pixels of `colours` opaque colours in turn, or
// with a see-through corner.
QImage drawnWith(int colours, bool seeThroughCorner = false) {
    QImage drawn(20, 20, QImage::Format_ARGB32_Premultiplied);
    for (int pixel = 0; pixel < 400; ++pixel) {
        const int colour = pixel % colours;
        drawn.setPixel(pixel % 20, pixel / 20, qRgb(colour % 256, colour / 256 * 40, 7));
    }
    if (seeThroughCorner)
        drawn.setPixel(0, 0, qPremultiply(qRgba(200, 100, 50, 128)));
    drawn.setDevicePixelRatio(1.5);
    return drawn;
}

// What a window shows of a picture: drawn on its ground at the picture's ratio.
QImage shownOnGround(const QImage& picture) {
    QImage window(30, 30, QImage::Format_RGB32);
    window.setDevicePixelRatio(1.5);
    window.fill(QColor(90, 140, 60));
    QPainter painter(&window);
    painter.drawImage(QPointF(0, 0), picture);
    return window;
}

struct Case {
    const char* what;
    int colours;
    bool seeThrough;
    Keeping keeping;
    QImage::Format kept;
};

constexpr std::array<Case, 6> kCases{{
    {"a few colours in a table", 3, false, Keeping::Small, QImage::Format_Indexed8},
    {"the most colours a table holds", 256, false, Keeping::Small, QImage::Format_Indexed8},
    {"one colour more, three bytes a pixel", 257, false, Keeping::Small, QImage::Format_RGB888},
    {"a see-through pixel keeps all four", 3, true, Keeping::Small, QImage::Format_ARGB32_Premultiplied},
    {"drawn every frame, opaque", 3, false, Keeping::Quick, QImage::Format_RGB32},
    {"drawn every frame, see-through", 3, true, Keeping::Quick, QImage::Format_ARGB32_Premultiplied},
}};

TEST(KeptPixels, KeepsEveryPixelInTheFewestBytesThatShowItTheSame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QImage drawn = drawnWith(c.colours, c.seeThrough);
        const QImage kept = keptPixels(drawn, c.keeping);
        EXPECT_EQ(kept.format(), c.kept);
        EXPECT_EQ(kept.devicePixelRatio(), 1.5);
        EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
        EXPECT_EQ(shownOnGround(kept), shownOnGround(drawn));
    }
}

} // namespace
} // namespace wdx
