#include "pictures/Icon.h"

#include "pictures/IconPngs.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace wdx {
namespace {

constexpr int kStartUpSize = 32;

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

QIcon startUpIcon() {
    QIcon icon;
    addPixmap(icon, *std::ranges::find(kIconPngs, kStartUpSize, &IconPng::size));
    return icon;
}

} // namespace wdx
