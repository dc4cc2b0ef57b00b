#include "pictures/Icon.h"

#include "pictures/IconPixels.h"
#include "pictures/PackedIconEngine.h"

#include <QImage>
#include <QPixmap>

namespace wdx {

QIcon appIcon() { return QIcon(new PackedIconEngine(kPackedIcons)); }

// Plain pixels, read as they lie: nothing to unpack, no image plugin looked over.
QIcon startUpIcon() {
    constexpr qsizetype kRowBytes = qsizetype{kStartUpIconSize} * 4;
    const QImage pixels(kStartUpIconRgba, kStartUpIconSize, kStartUpIconSize, kRowBytes,
                        QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(pixels));
}

} // namespace wdx
