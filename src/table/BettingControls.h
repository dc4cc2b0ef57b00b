#pragma once

#include "pictures/Lighting.h"

namespace wdx {

class MainWindow;

// The eighteen betting controls are lit by the line-up draw and dimmed by the
// race start, each a player at a time. The enabled flag is always set before
// the picture, so these come in pairs that the handlers call in that order.
void setChipsEnabled(MainWindow& main, int player, bool enabled);
void setChipPictures(MainWindow& main, int player, Lighting lighting);
void setPickButtonsEnabled(MainWindow& main, int player, bool enabled);
void setPickButtonPictures(MainWindow& main, int player, Lighting lighting);

} // namespace wdx
