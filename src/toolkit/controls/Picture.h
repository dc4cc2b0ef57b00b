#pragma once

#include "toolkit/controls/Control.h"

namespace wdx {

class Artwork;
class KeptPixels;

// A picture control. Unless stretched it shows its picture at natural size from
// the top-left corner and takes the picture's size (plus its border) whenever it
// is given one. It holds the very picture it was given, never a copy.
class Picture final : public Control {
public:
    enum class Fit { Natural, Stretched };
    enum class Frame { None, Border };

    Picture(ControlHost& host, std::string name, int depth, int left, int top, int width, int height, Fit fit,
            Frame frame);

    const Artwork* picture() const { return m_picture; }
    void setPicture(const Artwork* picture);
    bool holds(const Artwork& picture) const { return m_picture == &picture; }

    bool takesClicks() const override { return true; }
    void paint(QPainter& painter, const QRectF& area) const override;
    QRectF opaqueArea(const QPainter& painter) const override;
    void drawPicturesAhead(const QPainter& painter) const override;

private:
    // Where the picture goes for a painter, drawn at its ratio.
    struct Placed {
        const KeptPixels* pixels;
        QRectF target;
    };
    Placed place(const QPainter& painter, const QRectF& outer) const;
    // The box the picture fills inside the control's outer box, and the size
    // in logical pixels it is drawn at there.
    QRectF innerBox(const QPainter& painter, const QRectF& outer) const;
    QSize drawnSize(const QRectF& inner) const;
    qreal frameWidth(const QPainter& painter) const;

    const Artwork* m_picture = nullptr;
    Fit m_fit;
    Frame m_frame;
};

} // namespace wdx
