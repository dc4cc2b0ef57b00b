#include "IconRendering.h"
#include "pictures/Icon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>

namespace wdx {
namespace {

const QString kSvg = QStringLiteral(WHISKERDASH_ICON);

// What the windows show is the drawing to the last bit, as drawn straight from
// the SVG: the pixels survive their round through the unmultiplied form they
// are carried in.
TEST(IconFiles, TheWindowsIconsAreTheDrawingExactly) {
    const QIcon full = appIcon();
    ASSERT_EQ(full.availableSizes().size(), static_cast<qsizetype>(kIconSizes.size()));
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(full.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  renderedIcon(kSvg, size))
            << "the packed pixels are not the drawing's: scripts/render-icons renders them again";
    }
    EXPECT_EQ(startUpIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              renderedIcon(kSvg, 32))
        << "the start-up icon's plain pixels are not the drawing's: scripts/render-icons renders them again";
}

} // namespace
} // namespace wdx
