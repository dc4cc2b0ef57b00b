#pragma once

#include "pictures/Lighting.h"

#include <QSize>
#include <QString>

class QPainter;

namespace wdx {

inline constexpr QSize kBigButtonSize{158, 59};
inline constexpr QSize kChipSize{37, 21};
inline constexpr QSize kPickButtonSize{60, 32};

// The picture buttons of the main window, lit and dim, each drawn into its own
// logical-pixel area from the top-left corner.
void drawBigButton(QPainter& painter, const QString& text, Lighting lighting);
void drawChip(QPainter& painter, const QString& text, Lighting lighting);
void drawPickButton(QPainter& painter, const QString& text, Lighting lighting);

} // namespace wdx
