#include "toolkit/controls/Picture.h"

#include "toolkit/drawing/Artwork.h"
#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/drawing/Twips.h"

#include <QPainter>

namespace wdx {

Picture::Picture(ControlHost& host, std::string name, int z, int left, int top, int width, int height,
                 Fit fit, Frame frame)
    : Control(host, std::move(name), z, left, top, width, height), m_fit(fit), m_frame(frame) {}

void Picture::setPicture(const Artwork* picture) {
    if (picture == m_picture)
        return;
    const bool hadPicture = m_picture != nullptr;
    update([&] { m_picture = picture; });
    if (hadPicture != (picture != nullptr))
        tellHost(Change::Shown);
    if (picture && m_fit == Fit::Natural) {
        const int border = m_frame == Frame::Border ? 2 : 0;
        setSize((picture->width() + border) * kTwipsPerPixel, (picture->height() + border) * kTwipsPerPixel);
    }
}

void Picture::paint(QPainter& painter, const QRectF& painted) const {
    const QRectF outer = snapToDevicePixels(painter, box());
    const qreal frame = m_frame == Frame::Border ? snapWidth(painter, 1) : 0;
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    if (m_picture) {
        // A stretched picture is drawn afresh at the size of its box rather than
        // scaled from its natural pixels, so a shrunk rat stays a crisp drawing.
        const qreal ratio = drawingRatio(painter);
        // At natural size the drawing is laid on the device pixels one to one,
        // even where the ratio makes its logical size fall between them.
        const bool stretched = m_fit == Fit::Stretched;
        const QPixmap& pixmap =
            m_picture->pixmap(ratio, stretched ? inner.size().toSize() : m_picture->size());
        const QRectF target = stretched ? inner : QRectF(inner.topLeft(), pixmap.deviceIndependentSize());
        painter.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), pixmap.size()));
    }
    if (m_frame == Frame::Border)
        drawPixelFrame(painter, outer, frame, Qt::black, painted);
}

} // namespace wdx
