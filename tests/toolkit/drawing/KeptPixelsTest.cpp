/*
 * Checks which image formats KeptPixels stores a drawn picture in, and that the choice changes
 * neither its pixels nor its size. drawnWith builds pictures with a chosen number of colours in
 * each row, and kCases pairs them with the expected band formats. The last test paints the kept
 * and the drawn picture through shown and compares the two windows.
 */
#include "toolkit/drawing/KeptPixels.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace wdx {
namespace {

constexpr qreal kRatio = 1.5;

// A picture as drawn, 300 pixels wide: each row of `rowColours` opaque
// colours of its own, or with a see-through corner.
QImage drawnWith(std::vector<int> rowColours, bool seeThroughCorner = false) {
    QImage drawn(300, static_cast<int>(rowColours.size()), QImage::Format_ARGB32_Premultiplied);
    int first = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Numbers the colours so that no two rows share one: rows(16, 16) uses 0 to 255, and a
            // further row starts at 256, written as red 0, green 1. Counts must lie between 1 and
            // 300: zero would divide by zero, and a row has no room to show more than 300.
            const int colour = first + x % rowColours[static_cast<std::size_t>(y)];
            drawn.setPixel(x, y, qRgb(colour % 256, colour / 256, 7));
        }
        first += rowColours[static_cast<std::size_t>(y)];
    }
    // setPixel stores the value as given, so it must be premultiplied to suit the format; red 200
    // at alpha 128 becomes 100.
    if (seeThroughCorner)
        drawn.setPixel(0, 0, qPremultiply(qRgba(200, 100, 50, 128)));
    drawn.setDevicePixelRatio(kRatio);
    return drawn;
}

std::vector<int> rows(int count, int colours) {
    return std::vector<int>(static_cast<std::size_t>(count), colours);
}

std::vector<int> operator+(std::vector<int> top, const std::vector<int>& bottom) {
    top.insert(top.end(), bottom.begin(), bottom.end());
    return top;
}

// What a window shows of a picture drawn into a target of its logical pixels.
QImage shown(const std::function<void(QPainter&)>& draw) {
    QImage window(240, 40, QImage::Format_RGB32);
    window.setDevicePixelRatio(kRatio);
    // A colour that drawnWith never produces, so a gap left between bands would show up in the
    // comparison.
    window.fill(QColor(90, 140, 60));
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return window;
}

struct Case {
    const char* what;
    std::vector<int> rowColours;
    bool seeThrough;
    Keeping keeping;
    std::vector<QImage::Format> bands;
};

// clang-format off
const std::array<Case, 8> kCases{{
    {"a few colours, one table", rows(20, 3), false, Keeping::Small, {QImage::Format_Indexed8}},
    {"the most colours a table holds", rows(16, 16), false, Keeping::Small, {QImage::Format_Indexed8}},
    {"one colour more starts a second table", rows(16, 16) + rows(1, 1), false, Keeping::Small,
     {QImage::Format_Indexed8, QImage::Format_Indexed8}},
    {"rows each of too many colours keep three bytes a pixel", rows(4, 300), false, Keeping::Small,
     {QImage::Format_RGB888}},
    {"a band of few colours between them", rows(2, 300) + rows(4, 2) + rows(2, 300), false, Keeping::Small,
     {QImage::Format_RGB888, QImage::Format_Indexed8, QImage::Format_RGB888}},
    {"a see-through pixel keeps the picture as drawn", rows(20, 3), true, Keeping::Small,
     {QImage::Format_ARGB32_Premultiplied}},
    {"drawn every frame, opaque", rows(20, 3), false, Keeping::Quick, {QImage::Format_RGB32}},
    {"drawn every frame, see-through", rows(20, 3), true, Keeping::Quick, {QImage::Format_ARGB32_Premultiplied}},
}};
// clang-format on

TEST(KeptPixels, KeepsEveryPixelInTheFewestBytesThatShowItTheSame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QImage drawn = drawnWith(c.rowColours, c.seeThrough);
        const KeptPixels kept(drawn, c.keeping);
        std::vector<QImage::Format> formats;
        for (const QImage& band : kept.bands())
            formats.push_back(band.format());
        // Compares the number and order of the bands as well as their formats.
        EXPECT_EQ(formats, c.bands);
        // Images of different formats never compare equal, so the kept pixels are first brought
        // back to the drawn format.
        EXPECT_EQ(kept.whole().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
        EXPECT_EQ(kept.whole().devicePixelRatio(), kRatio);
        EXPECT_EQ(kept.deviceIndependentSize(), drawn.deviceIndependentSize());
    }
}

// Banded or whole, the pixels show as the drawn picture would, laid one to one
// on the window's pixels or stretched across a target that is not, where
// smoothing reads across the bands' edges.
TEST(KeptPixels, ShowsAsTheDrawnPictureWouldOneToOneAndStretched) {
    // Rows of 300 colours exceed a table's 256, while the ten middle rows need only 200 together,
    // so the picture has two inner seams to draw across.
    const QImage drawn = drawnWith(rows(3, 300) + rows(10, 20) + rows(3, 300));
    const KeptPixels kept(drawn, Keeping::Small);
    ASSERT_EQ(kept.bands().size(), 3U);
    // At ratio 1.5 the first target starts on whole device pixels, (3, 6), and keeps its size; the
    // second squeezes 300 pixels into about 226.
    for (const QRectF& target :
         {QRectF(QPointF(2, 4), drawn.deviceIndependentSize()), QRectF(1.3, 2.7, 150.4, 9.1)}) {
        SCOPED_TRACE(target.width());
        EXPECT_EQ(shown([&](QPainter& p) { kept.draw(p, target); }), shown([&](QPainter& p) {
                      p.drawImage(target, drawn, QRectF(QPointF(0, 0), drawn.size()));
                  }));
    }
}

} // namespace
} // namespace wdx
