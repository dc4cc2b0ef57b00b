#include "pictures/window/Lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>

namespace wdx {
namespace {

const QString kNarrowFamily = QStringLiteral("Liberation Sans Narrow");

// The glyph outlines of `text`, scaled to fit `room` and placed centred in it.
QPainterPath placedGlyphs(const QRectF& room, const QString& text, const QFont& font) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    const double capHeight = QFontMetricsF(font).capHeight();
    const double scale = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});

    // Capitals centred on the room's middle, then nudged back inside if a
    // descender or a tall accent would cross the room's edge.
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

void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const Lettering& lettering) {
    const double edge = lettering.edgeWidth;
    const double shadow = lettering.shadowOffset;
    const QRectF room = box.adjusted(edge, edge, -edge - shadow, -edge - shadow);
    const QPainterPath glyphs = placedGlyphs(room, text, letteringFont(lettering));

    painter.save();
    const auto paintSilhouette = [&](const QPainterPath& path, const Rgb& colour) {
        if (edge > 0)
            painter.strokePath(path,
                               QPen(colour.toColor(), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, colour.toColor());
    };
    if (shadow > 0)
        paintSilhouette(glyphs.translated(shadow, shadow), lettering.shadow);
    if (edge > 0)
        painter.strokePath(
            glyphs, QPen(lettering.edge.toColor(), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs, lettering.fill.toColor());
    painter.restore();
}

} // namespace wdx
