#include "pictures/Icon.h"

#include "pictures/IconPngs.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace wdx {
namespace {

// Told that the bytes are a PNG and not to guess, the reader takes Qt's own
// PNG reader at once; guessing, it first loads every image plugin installed to
// ask each, which costs more than drawing the icon would.
void addPixmap(QIcon& icon, const IconPng& picture) {
    QBuffer bytes;
    bytes.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(picture.png.data()),
                                          static_cast<qsizetype>(picture.png.size())));
    QImageReader reader(&bytes, "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
}

} // namespace

QIcon appIcon() {
    QIcon icon;
    for (const IconPng& picture : kIconPngs)
        addPixmap(icon, picture);
    return icon;
}

// Plain pixels, read as they lie: no reader, no image plugin looked over.
QIcon startUpIcon() {
    constexpr qsizetype kRowBytes = qsizetype{kStartUpIconSize} * 4;
    const QImage pixels(kStartUpIconRgba, kStartUpIconSize, kStartUpIconSize, kRowBytes,
                        QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(pixels));
}

} // namespace wdx
