#include "pictures/Icon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace wdx {
namespace {

// Every size of the window icon is the horn from the drawn icon: its corner is
// the transparent ground and the middle of its bell is opaque gold.
TEST(Icon, EverySizeShowsTheGoldHornOnATransparentGround) {
    const QIcon icon = appIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Up to the switcher's 64 px at ratio 2; the launchers take the theme's icon.
    ASSERT_EQ(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixelColor(0, image.height() - 1).alpha(), 0);
        const QColor bell = image.pixelColor(size.width() * 25 / 32, size.height() * 20 / 32);
        EXPECT_EQ(bell.alpha(), 255);
        EXPECT_GT(bell.red(), bell.green());
        EXPECT_GT(bell.green(), bell.blue() + 60);
    }
    EXPECT_EQ(startUpIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

} // namespace
} // namespace wdx
