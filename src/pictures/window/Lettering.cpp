#include "pictures/window/Lettering.h"

#include "pictures/Inking.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>

namespace wdx {
namespace {

const QString kNarrowFamily = QStringLiteral("Liberation Sans Narrow");

QFont letteringFont(const Lettering& lettering) {
    QFont font = fontFor(FontSpec{Face::Arial, 8.25, lettering.style});
    if (lettering.face == Typeface::ArialNarrow) {
        font.setFamily(kNarrowFamily);
        font.setStretch(QFont::Condensed);
    }
    font.setPixelSize(lettering.pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, lettering.tracking);
    return font;
}

// The glyph outlines of `text`, scaled to fit `room` and placed centred in it.
// Outlines rather than drawn text, so that an edge can be stroked around them
// and they scale with the device pixel ratio like the rest of the picture.
QPainterPath placedGlyphs(const QRectF& room, const QString& text, const QFont& font) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    const double capHeight = QFontMetricsF(font).capHeight();
    const double scale = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});

    // Capitals centred on the room's middle, then nudged back inside if a
    // descender would cross the room's edge.
    double baseline = room.center().y() + scale * capHeight / 2;
    baseline = std::min(baseline, room.bottom() - scale * ink.bottom());
    baseline = std::max(baseline, room.top() - scale * ink.top());
    const double left = room.center().x() - scale * ink.center().x();

    QTransform placing;
    placing.translate(left, baseline);
    placing.scale(scale, scale);
    return placing.map(glyphs);
}

} // namespace

void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const Lettering& lettering) {
    const double edge = lettering.edgeWidth;
    const double shadow = lettering.shadowOffset;
    const QRectF room = box.adjusted(edge, edge, -edge - shadow, -edge - shadow);
    const QPainterPath glyphs = placedGlyphs(room, text, letteringFont(lettering));

    // The shadow is the silhouette of the edged letters, so it reads as one
    // solid block cast by them.
    if (shadow > 0)
        drawEdged(painter, glyphs.translated(shadow, shadow), lettering.shadow.toColor(),
                  lettering.shadow.toColor(), edge);
    drawEdged(painter, glyphs, lettering.fill.toColor(), lettering.edge.toColor(), edge);
}

} // namespace wdx
