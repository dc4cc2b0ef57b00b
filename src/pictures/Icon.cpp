#include "pictures/Icon.h"

#include <QPainter>
#include <QPixmap>

namespace wdx {

void drawPostHorn(QPainter& painter, const QRectF& area) {
    painter.setBrush(QColor(255, 205, 21));
    painter.setPen(Qt::black);
    painter.drawEllipse(area.adjusted(4, 4, -4, -4));
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        drawPostHorn(painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace wdx
