#pragma once

#include <QSize>

#include <string_view>

class QPainter;

namespace wdx {

// The running frames of the rat kinds, and the portraits' placeholder.
inline constexpr QSize kRunningFrameSize{94, 43};

// Draws the running frame stored under `name` (r1a … rocket2, phantom1) into a
// 94 × 43 logical-pixel area, white ground included.
void drawRunningFrame(QPainter& painter, std::string_view name);

// The portraits' placeholder: a flatter, fewer-coloured drawing of the r7a rat.
void drawPlaceholderPortrait(QPainter& painter);

} // namespace wdx
