#include "pictures/PackedIconEngine.h"
#include "pictures/Icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <array>

namespace wdx {
namespace {

// The desktop takes each size the icon lists, at the screen's ratio, so
// whatever size and ratio are asked for, the unpacked icon gives to the pixel
// what an icon holding the same sizes as pixmaps gives.
TEST(PackedIcon, AnyAskedSizeIsWhatTheSameSizesAsPixmapsGive) {
    const QIcon packed = appIcon();
    QIcon held;
    for (const QSize size : packed.availableSizes())
        held.addPixmap(packed.pixmap(size, 1.0));
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        for (const int side : {8, 16, 20, 23, 32, 40, 64, 100, 128, 200}) {
            SCOPED_TRACE(testing::Message() << side << " px at ratio " << ratio);
            const QSize size(side, side);
            const QPixmap mine = packed.pixmap(size, ratio);
            const QPixmap theirs = held.pixmap(size, ratio);
            EXPECT_EQ(mine.devicePixelRatio(), theirs.devicePixelRatio());
            EXPECT_EQ(mine.toImage(), theirs.toImage());
        }
    }
    EXPECT_EQ(packed.actualSize(QSize(40, 30)), held.actualSize(QSize(40, 30)));
    EXPECT_EQ(packed.actualSize(QSize(300, 300)), held.actualSize(QSize(300, 300)));
}

// A size whose pixels do not unpack to a whole square goes without a pixmap,
// and the sizes beside it are untouched; an icon with no sizes is null.
TEST(PackedIcon, DamagedPixelsGiveNoPixmapAndSpoilNoOtherSize) {
    // A 2 px square: four opaque pixels of one blue.
    const QByteArray plain = QByteArray("\x10\x80\xf0\xff").repeated(4);
    const QByteArray whole = qCompress(plain);
    const QByteArray tooShort = qCompress(plain.left(12));
    constexpr std::array<unsigned char, 6> kNoStream{0, 0, 0, 16, 1, 2};
    const auto bytes = [](const QByteArray& b) {
        return std::span(reinterpret_cast<const unsigned char*>(b.constData()),
                         static_cast<size_t>(b.size()));
    };
    const std::array<PackedIcon, 3> sizes{
        {{2, bytes(whole)}, {4, bytes(tooShort)}, {8, std::span(kNoStream)}}};
    const QIcon icon(new PackedIconEngine(sizes));
    EXPECT_EQ(icon.pixmap(QSize(2, 2), 1.0).toImage().pixelColor(1, 1), QColor(0x10, 0x80, 0xf0));
    EXPECT_TRUE(icon.pixmap(QSize(4, 4), 1.0).isNull());
    EXPECT_TRUE(icon.pixmap(QSize(8, 8), 1.0).isNull());
    EXPECT_TRUE(QIcon(new PackedIconEngine({})).isNull());
}

} // namespace
} // namespace wdx
