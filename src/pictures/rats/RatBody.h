#pragma once

#include "pictures/rats/RatColours.h"

class QPainter;

namespace wdx {

// A whole rat of a furry or plated build, with its extras, in the frame.
void drawRat(QPainter& painter, const RatLook& look, Stride stride, Finish finish = Finish::Shaded);

// The shadow kind: the rat's outline only, dark and blurred.
void drawShadowRat(QPainter& painter, const RatLook& look, Stride stride);

} // namespace wdx
