// Renders the drawn icon into the packed pixels of each size that the game
// carries, and the plain pixels of the size its window maps with:
//   render_icons SVG FOLDER
// scripts/render-icons runs it whenever the drawing changes; the icon test
// fails until it has.

#include "IconRendering.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Four bytes a pixel in the order red, green, blue and alpha on every machine,
// unmultiplied as the desktop reads a window's icon, so that the pixels come
// back exactly as drawn; row after row with nothing between.
QByteArray plainPixels(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    return {reinterpret_cast<const char*>(pixels.constBits()),
            static_cast<qsizetype>(pixels.width()) * pixels.height() * 4};
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: render_icons SVG FOLDER\n", stderr);
        return 2;
    }
    const QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (const int size : wdx::kIconSizes) {
        const QImage image = wdx::renderedIcon(svg, size);
        if (image.isNull()) {
            std::fprintf(stderr, "render_icons: %s is not an SVG drawing that Qt can render\n", argv[1]);
            return 1;
        }
        const QByteArray pixels = plainPixels(image);
        // Packed as Qt unpacks them: the length, then zlib's stream.
        if (!writeBytes(qCompress(pixels, 9), folder.filePath(wdx::packedPixelsFileName(size))))
            return 1;
        if (size == WHISKERDASH_START_UP_ICON_SIZE &&
            !writeBytes(pixels, folder.filePath(wdx::startUpPixelsFileName())))
            return 1;
    }
    return 0;
}
