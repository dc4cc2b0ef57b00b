#pragma once

#include "toolkit/drawing/Fonts.h"
#include "toolkit/drawing/Rgb.h"

#include <QRectF>

class QPainter;
class QString;

namespace wdx {

enum class Typeface { Arial, ArialNarrow };

// How the words on the game's pictures, buttons and captions alike, are
// painted. White letters vanish on the gold band without a dark edge, so a
// lettering may carry an edge around every glyph and a shadow offset down and
// to the right.
struct Lettering {
    Typeface face = Typeface::Arial;
    int pixelSize = 12;
    FontStyle style = FontStyle::BoldItalic;
    Rgb fill = kWhite;
    double edgeWidth = 0; // drawn outside the glyphs; 0 for none
    Rgb edge = kBlack;
    double shadowOffset = 0; // 0 for none
    Rgb shadow = kBlack;
    double tracking = 0; // extra space between letters, in pixels
};

// Paints `text` centred in `box`: across by its ink, down by its capital
// letters, so a word with a descender sits level with one without. A text that
// would spill out of the box, edge and shadow included, is shrunk until it fits.
void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const Lettering& lettering);

} // namespace wdx
