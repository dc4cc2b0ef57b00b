#include "toolkit/drawing/Artwork.h"
#include "toolkit/drawing/DrawingThreads.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>

namespace wdx {
namespace {

const Artwork kWhiteCard(QSize(94, 43), [](QPainter& p) { p.fillRect(0, 0, 94, 43, Qt::white); });

TEST(Artwork, FillsWholeDevicePixelsAtEveryRatio) {
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QImage image = kWhiteCard.image(ratio);
        EXPECT_EQ(image.width(), qRound(94 * ratio)) << ratio;
        EXPECT_EQ(image.height(), qRound(43 * ratio)) << ratio;
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white))
            << "the last row and column are drawn at ratio " << ratio;
    }
}

TEST(Artwork, DrawsEachRatioOnceAndKeepsIt) {
    int drawings = 0;
    const Artwork counted(QSize(4, 4), [&](QPainter&) { ++drawings; });
    const KeptPixels& first = counted.pixels(2.0);
    EXPECT_EQ(&counted.pixels(2.0), &first);
    counted.pixels(1.0);
    EXPECT_EQ(drawings, 2);
}

TEST(Artwork, DrawsAShrunkPictureAfreshAtItsSmallerSize) {
    // A two-pixel line down the middle of the natural picture becomes a one-pixel
    // line at half the size, not two pixels kept or dropped by scaling.
    const Artwork stripe(QSize(94, 43), [](QPainter& p) {
        p.fillRect(0, 0, 94, 43, Qt::white);
        p.fillRect(46, 0, 2, 43, Qt::black);
    });
    const QImage shrunk = stripe.image(1.0, QSize(47, 22));
    EXPECT_EQ(shrunk.size(), QSize(47, 22));
    EXPECT_EQ(shrunk.pixelColor(23, 10), QColor(Qt::black));
    EXPECT_EQ(shrunk.pixelColor(22, 10), QColor(Qt::white));
    EXPECT_EQ(shrunk.pixelColor(24, 10), QColor(Qt::white));
    EXPECT_EQ(&stripe.pixels(1.0, QSize(47, 22)), &stripe.pixels(1.0, QSize(47, 22)));
}

// The image a picture is drawn on keeps its paint engine, with the engine's
// buffers, for as long as its pixels live; what is handed out and cached must
// be other pixels, which hold none.
TEST(Artwork, HandsOutACopyOfTheImageItDrewOn) {
    qint64 drawnOn = 0;
    const Artwork recorded(QSize(8, 8), [&](QPainter& p) {
        p.fillRect(0, 0, 8, 8, Qt::white);
        drawnOn = static_cast<const QImage*>(p.device())->cacheKey();
    });
    const QImage image = recorded.image(1.5);
    ASSERT_NE(drawnOn, 0);
    EXPECT_NE(image.cacheKey() >> 32, drawnOn >> 32) << "the image handed out shares the drawn pixels";
    EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::white));
    EXPECT_NE(recorded.pixels(1.5).bands().front().cacheKey() >> 32, drawnOn >> 32) << "the kept pixels do";
}

// A card whose drawing counts how often it ran, wherever it ran.
struct CountedCard {
    std::atomic<int> drawings = 0;
    const Artwork card{QSize(30, 20), [this](QPainter& p) {
                           ++drawings;
                           p.fillRect(0, 0, 30, 20, Qt::white);
                           p.setPen(Qt::black);
                           p.drawEllipse(QRectF(3.5, 2.5, 21, 13));
                       }};
};

TEST(Artwork, DrawsOnADrawingThreadTheVeryPixelsItWouldDrawHere) {
    CountedCard counted;
    {
        const DrawingThreads threads;
        counted.card.drawAhead(1.5);
        counted.card.drawAhead(1.5);
        const QImage ahead =
            counted.card.pixels(1.5).whole().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(counted.drawings, 1) << "drawn once, however often it is asked for ahead";
        EXPECT_EQ(ahead, counted.card.image(1.5));
        EXPECT_EQ(ahead.devicePixelRatio(), 1.5);
    }
    counted.card.pixels(1.5);
    EXPECT_EQ(counted.drawings, 2) << "the pixels taken from the drawing thread are kept";
}

TEST(Artwork, DrawsAtOnceWithoutDrawingThreads) {
    CountedCard counted;
    counted.card.drawAhead(2.0, QSize(15, 10));
    EXPECT_EQ(counted.drawings, 1);
    EXPECT_EQ(counted.card.pixels(2.0, QSize(15, 10)).size(), QSize(30, 20));
    EXPECT_EQ(counted.drawings, 1);
}

TEST(Artwork, ADrawingAheadAtARatioNoWindowClaimsIsLetGo) {
    CountedCard counted;
    const DrawingThreads threads;
    const std::array claimed{1.0};
    Artwork::keepOnlyRatios(claimed);
    const std::size_t before = Artwork::renderedCount();
    counted.card.drawAhead(3.0);
    EXPECT_EQ(Artwork::renderedCount(), before + 1);
    EXPECT_EQ(Artwork::keepOnlyRatios(claimed), 1U);
    EXPECT_EQ(Artwork::renderedCount(), before);
}

// The drawing thread draws from its own copy of the drawing, so a picture may
// go while it is being drawn ahead, and the drawing still ends well.
TEST(Artwork, APictureMayGoWhileItIsDrawnAhead) {
    const auto drawings = std::make_shared<std::atomic<int>>(0);
    {
        const DrawingThreads threads;
        for (int i = 0; i < 8; ++i) {
            const Artwork passing(QSize(200, 200), [drawings](QPainter& p) {
                p.fillRect(0, 0, 200, 200, Qt::blue);
                ++*drawings;
            });
            passing.drawAhead(2.0);
        }
    }
    EXPECT_EQ(*drawings, 8);
}

} // namespace
} // namespace wdx
