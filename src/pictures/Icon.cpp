#include "pictures/Icon.h"

#include "pictures/IconSvg.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <initializer_list>

namespace wdx {
namespace {

QIcon iconAtSizes(std::initializer_list<int> sizes) {
    QSvgRenderer horn(QByteArray::fromRawData(kIconSvg, sizeof kIconSvg - 1));
    QIcon icon;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        horn.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon appIcon() { return iconAtSizes({16, 22, 24, 32, 48, 64, 128, 256}); }

QIcon startUpIcon() { return iconAtSizes({32}); }

} // namespace wdx
