#include "pictures/ButtonArt.h"

#include "toolkit/Rgb.h"

#include <QPainter>

namespace wdx {
namespace {

void drawPlate(QPainter& painter, QSize size, const QString& text, Lighting lighting) {
    const QRect area(QPoint(0, 0), size);
    painter.fillRect(area, kGold.toColor());
    painter.fillRect(area.adjusted(3, 3, -3, -3), lighting == Lighting::Lit ? kGold.toColor() : QColor(150, 110, 20));
    painter.setPen(lighting == Lighting::Lit ? Qt::white : Qt::lightGray);
    painter.drawText(area, Qt::AlignCenter, text);
}

} // namespace

void drawBigButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawPlate(painter, kBigButtonSize, text, lighting);
}
void drawChip(QPainter& painter, const QString& text, Lighting lighting) {
    drawPlate(painter, kChipSize, text, lighting);
}
void drawPickButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawPlate(painter, kPickButtonSize, text, lighting);
}

} // namespace wdx
