#pragma once

#include "toolkit/window/PaintAreas.h"
#include "toolkit/window/PieceCache.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;
class QRegion;

namespace wdx {

class Control;
class FormZoom;
class KeyboardFocus;

// Paints a window's controls, bottom-up, piece by piece of what changed: it
// files where each control paints, so that a piece reads only the controls it
// meets, leaves out what lies wholly under an opaque control, and lays a piece
// that shows text from the pixels it had when it comes back as it was.
class FormPainter {
public:
    // The controls topmost first, as the window keeps them.
    FormPainter(const std::vector<std::unique_ptr<Control>>& controls, const FormZoom& zoom, QSize layoutSize,
                QColor background);

    // Files every control once the window has built them all, and one control
    // again after its area or its showing changed.
    void controlsBuilt();
    void placed(std::size_t index);

    // Paints the pieces of the client area that a paint event asks for.
    void paint(QPainter& painter, const QRegion& pieces, const KeyboardFocus& focus);
    // Draws the whole client area into an image.
    QImage render(QSize clientSize, qreal devicePixelRatio, const KeyboardFocus& focus) const;

    // The table in logical pixels.
    QRectF tableRect() const { return {QPointF(0, 0), QSizeF(m_layoutSize)}; }

private:
    // Finds the controls that meet an area of the table, for paintControls.
    void findMeeting(const QRectF& area) const;
    void paintControls(QPainter& painter, const QRectF& area, const KeyboardFocus& focus) const;
    // Paints a piece of the client area, whose part of the table is the area
    // that findMeeting was given; drawn into pixels of its own, the piece's
    // corner is their origin.
    void paintView(QPainter& painter, const QRect& piece, const QRectF& area, const KeyboardFocus& focus,
                   QPoint origin = {}) const;
    void paintPiece(QPainter& painter, const QRect& piece, const KeyboardFocus& focus);
    // The part of the table a piece of the client area shows.
    QRectF tableAreaOf(const QRect& piece) const;

    const std::vector<std::unique_ptr<Control>>& m_controls;
    const FormZoom& m_zoom;
    QSize m_layoutSize;
    QColor m_background;
    // Where each control paints, empty while it is hidden: a piece's paint
    // reads these, not every control.
    PaintAreas m_paintAreas{0};
    // The controls that meet the piece being painted, kept between paints so
    // that a paint allocates nothing.
    mutable std::vector<std::size_t> m_meeting;
    PieceCache m_pieces;
};

} // namespace wdx
