// Renders the drawn icon into the PNGs the game carries, one a size, and the
// plain pixels of the size its window maps with:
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
// unmultiplied as in the PNG, row after row with nothing between.
bool writePixels(const QImage& image, const QString& path) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    const auto length = static_cast<qint64>(pixels.width()) * pixels.height() * 4;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(pixels.constBits()), length) != length) {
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
        const QString path = folder.filePath(wdx::iconFileName(size));
        // PNG keeps colours unmultiplied by their alpha, as the desktop reads a
        // window's icon: stored so, the pixels come back exactly as drawn.
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (size == WHISKERDASH_START_UP_ICON_SIZE &&
            !writePixels(image, folder.filePath(wdx::startUpPixelsFileName())))
            return 1;
    }
    return 0;
}
