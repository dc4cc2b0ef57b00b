#pragma once

namespace wdx {

class MainForm;

enum class Look { Lit, Dim };

// The eighteen betting controls are lit by the line-up draw and dimmed by the
// race start, each a player at a time. The enabled flag is always set before
// the picture, so these come in pairs that the handlers call in that order.
void setChipsEnabled(MainForm& main, int player, bool enabled);
void setChipPictures(MainForm& main, int player, Look look);
void setPickButtonsEnabled(MainForm& main, int player, bool enabled);
void setPickButtonPictures(MainForm& main, int player, Look look);

} // namespace wdx
