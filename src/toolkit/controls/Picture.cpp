#include "toolkit/controls/Picture.h"

#include "toolkit/drawing/Artwork.h"
#include "toolkit/drawing/PixelGrid.h"
#include "toolkit/drawing/Twips.h"

#include <QPainter>

namespace wdx {

Picture::Picture(ControlHost& host, std::string name, int depth, int left, int top, int width, int height,
                 Fit fit, Frame frame)
    : Control(host, std::move(name), depth, left, top, width, height), m_fit(fit), m_frame(frame) {}

void Picture::setPicture(const Artwork* picture) {
    if (picture == m_picture)
        return;
    const Artwork* before = m_picture;
    changeAndRepaint([&] { m_picture = picture; });
    if ((before != nullptr) != (picture != nullptr))
        tellHost(Change::Shown);
    else if (picture && before->words() != picture->words())
        tellHost(Change::Text);
    if (picture && m_fit == Fit::Natural) {
        const int border = m_frame == Frame::Border ? 2 : 0;
        setSize((picture->width() + border) * kTwipsPerPixel, (picture->height() + border) * kTwipsPerPixel);
    }
}

qreal Picture::frameWidth(const QPainter& painter) const {
    return m_frame == Frame::Border ? snapWidth(painter, 1) : 0;
}

QRectF Picture::innerBox(const QPainter& painter, const QRectF& outer) const {
    const qreal frame = frameWidth(painter);
    return outer.adjusted(frame, frame, -frame, -frame);
}

// A stretched picture is drawn afresh at the size of its box rather than scaled
// from its natural pixels, so a shrunk rat stays a crisp drawing. At natural
// size the drawing is laid on the device pixels one to one, even where the
// ratio makes its logical size fall between them.
QSize Picture::drawnSize(const QRectF& inner) const {
    return m_fit == Fit::Stretched ? inner.size().toSize() : m_picture->size();
}

Picture::Placed Picture::place(const QPainter& painter, const QRectF& outer) const {
    const QRectF inner = innerBox(painter, outer);
    const KeptPixels& pixels = m_picture->pixels(drawingRatio(painter), drawnSize(inner));
    return {&pixels,
            m_fit == Fit::Stretched ? inner : QRectF(inner.topLeft(), pixels.deviceIndependentSize())};
}

void Picture::drawPicturesAhead(const QPainter& painter) const {
    if (m_picture)
        m_picture->drawAhead(drawingRatio(painter),
                             drawnSize(innerBox(painter, snapToDevicePixels(painter, box()))));
}

// A picture at natural size comes to whole device pixels of its own, which may
// fall a pixel short of the box's inside where the box's edges round the other
// way; the border then closes round the picture, so that no line of the ground
// shows between them.
void Picture::paint(QPainter& painter, const QRectF& painted) const {
    QRectF outer = snapToDevicePixels(painter, box());
    if (m_picture) {
        const Placed placed = place(painter, outer);
        placed.pixels->draw(painter, placed.target);
        if (m_fit == Fit::Natural) {
            const qreal frame = frameWidth(painter);
            outer.setSize(outer.size().boundedTo(placed.target.size() + QSizeF(2 * frame, 2 * frame)));
        }
    }
    if (m_frame == Frame::Border)
        drawPixelFrame(painter, outer, frameWidth(painter), Qt::black, painted);
}

// A drawing without a single see-through pixel is kept without an alpha
// channel. A pixel's width is given up at each side, where the picture's edge
// may fall between device pixels.
QRectF Picture::opaqueArea(const QPainter& painter) const {
    if (!m_picture)
        return {};
    const Placed placed = place(painter, snapToDevicePixels(painter, box()));
    return placed.pixels->hasAlphaChannel() ? QRectF() : placed.target.adjusted(1, 1, -1, -1);
}

} // namespace wdx
