#pragma once

#include <QtGlobal>

namespace wdx {

class MainWindow;

// The pictures that play is sure to show but start-up does not, by when they
// are first shown: the buttons' other looks as the betting lights and dims
// them, and the winner's marker and the lit "3. Next Race" at a race's finish.
enum class PlayPictures { Betting, Finish };

// Draws one set of them ahead: the betting's once the window is up, the
// finish's when a line-up is drawn.
void drawPicturesAhead(PlayPictures which, qreal devicePixelRatio);

// Readies the texts that play is sure to show in a type that start-up does not
// use: the winner's lane number.
void drawTextsAhead(const MainWindow& main, qreal devicePixelRatio);

} // namespace wdx
