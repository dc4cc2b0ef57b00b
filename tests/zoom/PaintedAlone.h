#pragma once

#include "Views.h"
#include "toolkit/controls/Control.h"

#include <QImage>
#include <QPainter>

namespace wdx::test {

// A ground that no control of the game paints.
inline const QColor kNoGround(255, 0, 255);

// A control painted on its own, as its window paints it through a view, into
// an image that covers just the device pixels it reaches; the image's corner
// lies on whole device pixels, so every edge falls where the window puts it.
struct PaintedAlone {
    PaintedAlone(const Control& control, const View& view) : view(view) {
        const QRectF reach = view.zoom.mapRect(control.paintArea());
        const QRect device = QRectF(reach.topLeft() * view.screenRatio, reach.size() * view.screenRatio)
                                 .toAlignedRect()
                                 .adjusted(-4, -4, 4, 4);
        origin = device.topLeft();
        image = QImage(device.size(), QImage::Format_RGB32);
        image.fill(kNoGround);
        image.setDevicePixelRatio(view.screenRatio);
        QPainter painter(&image);
        painter.setTransform(view.zoom * QTransform::fromTranslate(-origin.x() / view.screenRatio,
                                                                   -origin.y() / view.screenRatio));
        control.paint(painter, control.paintArea());
    }

    // Where a point of the layout (logical pixels) lies in the image.
    QPointF toImage(QPointF logical) const { return view.zoom.map(logical) * view.screenRatio - origin; }
    // Where a device pixel of the image lies in the layout.
    QRectF toLayout(const QRectF& pixels) const {
        const QRectF device = pixels.translated(origin);
        return view.zoom.inverted().mapRect(
            QRectF(device.topLeft() / view.screenRatio, device.size() / view.screenRatio));
    }

    View view;
    QPoint origin;
    QImage image;
};

} // namespace wdx::test
