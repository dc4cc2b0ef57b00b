#include "IconRendering.h"
#include "pictures/Icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QPixmap>

namespace wdx {
namespace {

const QString kSvg = QStringLiteral(WHISKERDASH_ICON);

// A PNG keeps each pixel's colour unmultiplied by its alpha, so it is read
// back so and set beside the drawing in the same form.
TEST(IconFiles, EachIsTheDrawingRenderedAtItsSize) {
    const QDir folder(QStringLiteral(WHISKERDASH_ICON_FOLDER));
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage stored(folder.filePath(iconFileName(size)));
        ASSERT_FALSE(stored.isNull()) << "scripts/render-icons renders the missing PNG";
        EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32),
                  renderedIcon(kSvg, size).convertToFormat(QImage::Format_ARGB32))
            << "the PNG is not the drawing's rendering: scripts/render-icons renders it again";
    }
}

// What the windows show is the drawing to the last bit, as drawn straight from
// the SVG: the pixels survive their round through the PNG's unmultiplied form.
TEST(IconFiles, TheWindowsIconsAreTheDrawingExactly) {
    const QIcon full = appIcon();
    ASSERT_EQ(full.availableSizes().size(), static_cast<qsizetype>(kIconSizes.size()));
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(full.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  renderedIcon(kSvg, size));
    }
    EXPECT_EQ(startUpIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              renderedIcon(kSvg, 32))
        << "the start-up icon's plain pixels are not the drawing's: scripts/render-icons renders them again";
}

} // namespace
} // namespace wdx
