#include "toolkit/window/Form.h"

#include <QImage>
#include <QPainter>

namespace wdx {

// A painter on an image of the window's ratio stands in for the paint's own:
// the controls reckon what they will ask for from it just as they do at the
// paint, so the drawings begun here are the very ones the paint asks for.
void Form::drawShownPicturesAhead() const {
    QImage stand(1, 1, QImage::Format_ARGB32_Premultiplied);
    stand.setDevicePixelRatio(pictureRatio());
    QPainter painter(&stand);
    for (const auto& control : m_controls)
        if (control->visible())
            control->drawPicturesAhead(painter);
}

} // namespace wdx
