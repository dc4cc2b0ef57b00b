#pragma once

#include <QtGlobal>

namespace wdx {

class MainWindow;

// Draws the pictures that play is sure to show but start-up does not: the
// buttons' other looks and the winner's marker.
void drawPicturesAhead(qreal devicePixelRatio);

// Readies the texts that play is sure to show in a type that start-up does not
// use: the winner's lane number.
void drawTextsAhead(const MainWindow& main, qreal devicePixelRatio);

} // namespace wdx
