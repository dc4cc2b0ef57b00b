#include "pictures/rats/Saddle.h"

#include "pictures/rats/InkedShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace wdx {

void drawSaddle(QPainter& painter, const QColor& cloth, const RatPose& pose, Finish finish) {
    const QTransform torso = torsoSpace(pose);
    const qreal length = pose.torsoRadii.width();
    const qreal height = pose.torsoRadii.height();
    const QColor ink = inkFor(cloth);
    const qreal front = 0.36 * length;
    const qreal rear = -0.5 * length;
    const qreal hem = 0.12 * height;

    // The girth strap runs from the hem of the cloth down to the belly line.
    const qreal strapX = 0.2 * length;
    const qreal belly = height * std::sqrt(1 - (strapX / length) * (strapX / length)) - 0.6;
    QPainterPath strap;
    strap.addRect(QRectF(strapX - 0.9, hem, 1.8, belly - hem));
    const QColor leather = finish == Finish::Flat ? ink : QColor(70, 46, 34);
    painter.fillPath(torso.map(strap), leather);

    // The seat rises above the back; the cloth covers its lower half.
    const QPointF seatCentre(-0.06 * length, -height * 0.98);
    const QColor seat = finish == Finish::Flat ? cloth : mix(cloth, QColor(16, 12, 18), 0.4);
    drawInked(painter, torso.map(ellipseShape(seatCentre, {0.3 * length, 2.6})), seat, ink);

    // The cloth follows the curve of the back just above the fur, so it seems
    // to lie on the rat rather than be painted on it.
    QPainterPath drape;
    drape.addEllipse(QPointF(0, 0), length + 0.7, height + 0.7);
    QPainterPath panel;
    panel.moveTo(rear, -height - 2);
    panel.lineTo(front, -height - 2);
    panel.lineTo(front, hem - 2);
    panel.quadTo(front, hem, front - 2, hem);
    panel.quadTo(-0.07 * length, hem + 2.4, rear + 2, hem);
    panel.quadTo(rear, hem, rear, hem - 2);
    panel.closeSubpath();
    const QPainterPath clothShape = torso.map(clippedTo(panel, drape));
    QBrush clothBrush(cloth);
    if (finish == Finish::Shaded) {
        const QRectF box = clothShape.boundingRect();
        QLinearGradient fold(box.topLeft(), box.bottomLeft());
        fold.setColorAt(0, mix(cloth, Qt::white, 0.25));
        fold.setColorAt(0.5, cloth);
        fold.setColorAt(1, mix(cloth, Qt::black, 0.18));
        clothBrush = fold;
    }
    drawInked(painter, clothShape, clothBrush, ink, 0.8);
    if (finish == Finish::Flat)
        return;

    // A pale trim stitched a little inside the hem.
    QPainterPath trim;
    trim.moveTo(front - 1.2, hem - 1.2);
    trim.quadTo(-0.07 * length, hem + 0.9, rear + 1.2, hem - 1.2);
    QColor thread = mix(cloth, Qt::white, 0.6);
    painter.strokePath(torso.map(trim), QPen(thread, 0.7, Qt::SolidLine, Qt::RoundCap));
}

} // namespace wdx
