#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/drawing/Rgb.h"

namespace wdx {

// A horizontal or vertical line of a given width in pixels, centred on its path,
// solid or dotted.
class Line final : public Control {
public:
    enum class Dash { Solid, Dotted };

    Line(ControlHost& host, std::string name, int depth, int x1, int y1, int x2, int y2, Rgb colour,
         int widthPixels, Dash dash);

    void paint(QPainter& painter, const QRectF& area) const override;
    // Snapped to the device's pixels, a line may reach a pixel past its place.
    QRectF paintArea() const override { return m_area.adjusted(-1, -1, 1, 1); }

private:
    QRectF m_area;
    Rgb m_colour;
    Dash m_dash;
};

} // namespace wdx
