#pragma once

#include <QFont>

namespace wdx {

enum class Face { MsSansSerif, Arial };

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// A font as the layout gives it: a face, a size in points and a style.
struct FontSpec {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    FontStyle style = FontStyle::Regular;
};

// Points become pixels at 96 dots per inch, so the layout keeps its shape
// whatever the desktop's font setting; 8.25 pt is 11 px.
int pixelSizeFor(double points);

// The Qt font for a layout font, drawn at a device pixel ratio. Arial is served
// by a face of the same metrics; MS Sans Serif by its bitmap strike where one
// fits and by the same scalable face elsewhere. A missing face is reported once
// on standard error and replaced by a close one.
QFont fontFor(const FontSpec& spec, qreal devicePixelRatio = 1.0);

} // namespace wdx
