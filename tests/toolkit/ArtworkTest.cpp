/*
 * Checks that a drawing made for a logical size fills whole device pixels at fractional ratios
 * too, and that the pixmap of a ratio is drawn once and then handed out again from the same
 * address.
 */
#include "toolkit/Artwork.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace wdx {
namespace {

const Artwork kWhiteCard(QSize(94, 43), [](QPainter& p) { p.fillRect(0, 0, 94, 43, Qt::white); });

TEST(Artwork, FillsWholeDevicePixelsAtEveryRatio) {
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QImage image = kWhiteCard.image(ratio);
        // At ratio 1.25 the card measures 117.5 by 53.75 device pixels, which must round to 118 by
        // 54.
        EXPECT_EQ(image.width(), qRound(94 * ratio)) << ratio;
        EXPECT_EQ(image.height(), qRound(43 * ratio)) << ratio;
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white))
            << "the last row and column are drawn at ratio " << ratio;
    }
}

TEST(Artwork, DrawsEachRatioOnceAndKeepsIt) {
    int drawings = 0;
    const Artwork counted(QSize(4, 4), [&](QPainter&) { ++drawings; });
    const QPixmap& first = counted.pixmap(2.0);
    EXPECT_EQ(&counted.pixmap(2.0), &first);
    counted.pixmap(1.0);
    EXPECT_EQ(drawings, 2);
}

} // namespace
} // namespace wdx
