#include "pictures/RunningFrames.h"

#include <QPainter>

namespace wdx {

// Plain stand-ins of the right size until the rats are drawn.
void drawRunningFrame(QPainter& painter, std::string_view name) {
    painter.fillRect(QRect(QPoint(0, 0), kRunningFrameSize), Qt::white);
    if (name == "phantom1")
        return;
    const int shade = static_cast<int>(std::hash<std::string_view>{}(name) % 200);
    painter.setBrush(QColor(shade, 100, 200 - shade));
    painter.setPen(Qt::black);
    painter.drawEllipse(QRectF(20, 12, name.back() == 'b' || name.back() == '2' ? 50 : 60, 20));
}

void drawPlaceholderPortrait(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), kRunningFrameSize), Qt::white);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawEllipse(QRectF(20, 12, 60, 20));
}

} // namespace wdx
