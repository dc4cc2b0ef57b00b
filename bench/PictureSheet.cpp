// Writes a contact sheet of the game's pictures for looking at the art closely:
// one row a picture, drawn at device pixel ratios 1, 1.5 and 2 and enlarged
// without smoothing (4, 3 and 2 times) so every device pixel shows as a block.
// The sheet's ground is grey, so a picture's white ground and its edges show.
// Usage: picture_sheet OUT.png NAME...
//   NAME: a stored picture (r1a, x2, command1 …) or one of the main window's
//   own pictures by its layout name (placeholder, exit …).
// With QT_QPA_PLATFORM=offscreen it needs no display.

#include "pictures/PictureStore.h"
#include "pictures/WindowPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace wdx;

struct Enlargement {
    qreal ratio;
    int zoom;
};

constexpr std::array<Enlargement, 3> kEnlargements{{{1.0, 4}, {1.5, 3}, {2.0, 2}}};
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
const QColor kGround(176, 180, 188);

const Artwork* findPicture(const std::string& name) {
    if (const Artwork* stored = findStoredPicture(name))
        return stored;
    return findWindowPicture(name);
}

QImage enlarged(const Artwork& picture, const Enlargement& enlargement) {
    QImage image = picture.image(enlargement.ratio);
    image.setDevicePixelRatio(1);
    return image.scaled(image.size() * enlargement.zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_sheet OUT.png NAME...\n");
        return 2;
    }
    struct Row {
        std::string name;
        std::vector<QImage> images;
    };
    std::vector<Row> rows;
    int width = 0;
    int height = kGap;
    for (int i = 2; i < argc; ++i) {
        const Artwork* picture = findPicture(argv[i]);
        if (!picture) {
            std::fprintf(stderr, "picture_sheet: no picture is named %s\n", argv[i]);
            return 1;
        }
        Row row{argv[i], {}};
        int rowWidth = kGap;
        int rowHeight = 0;
        for (const Enlargement& enlargement : kEnlargements) {
            row.images.push_back(enlarged(*picture, enlargement));
            rowWidth += row.images.back().width() + kGap;
            rowHeight = std::max(rowHeight, row.images.back().height());
        }
        width = std::max(width, rowWidth);
        height += kLabelHeight + rowHeight + kGap;
        rows.push_back(std::move(row));
    }

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kGround);
    QPainter painter(&sheet);
    int y = kGap;
    for (const Row& row : rows) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(kGap, y, width, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(row.name + "   (ratios 1, 1.5, 2)"));
        y += kLabelHeight;
        int x = kGap;
        int rowHeight = 0;
        for (const QImage& image : row.images) {
            painter.drawImage(x, y, image);
            x += image.width() + kGap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + kGap;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "picture_sheet: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
