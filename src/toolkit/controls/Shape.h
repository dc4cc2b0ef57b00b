#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/drawing/Rgb.h"

namespace wdx {

// A filled rectangle. Its border, in the window-text colour, is 7 pixels wide
// and centred on the rectangle's edge, so 3 pixels of it lie outside the box.
class Shape final : public Control {
public:
    enum class Corners { Square, Rounded };
    enum class Frame { None, Thick };

    Shape(ControlHost& host, std::string name, int depth, int left, int top, int width, int height, Rgb fill,
          Corners corners, Frame frame);

    Rgb fill() const { return m_fill; }
    void setFill(Rgb fill);

    QRectF paintArea() const override;
    void paint(QPainter& painter, const QRectF& area) const override;

private:
    Rgb m_fill;
    Corners m_corners;
    Frame m_frame;
};

} // namespace wdx
