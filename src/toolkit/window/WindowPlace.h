#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace wdx {

// Where a window's frame goes on a screen's available area: centred, and,
// where the frame is wider or taller than the area, with its top-left corner
// on the area, so that its title bar can always be reached.
QPoint centredFramePlace(const QRect& available, const QSize& frame);

// Gives a top-level window a size it keeps. The window manager rounds a
// window's size to whole steps of its size increment, counted from its base
// size; the increment is one pixel of the layout, two device pixels at screen
// ratios of 1.5 and more, so the window's own size is made its base, from
// which no step is needed.
void fixWindowSize(QWidget& window, QSize size);

// Lets a window of a fixed size be one larger size too, and that alone: the
// window manager's steps of size, when it keeps to them, lead from the one to
// the other. A window manager maximises only a window it can resize, and then
// to the largest size the window allows.
void allowOneLargerSize(QWidget& window, QSize size, QSize larger);

// The part of the window's screen (or, before it has one, the primary
// screen) that windows may take, less the desktop's panels.
QRect availableArea(const QWidget& window);

// Moves a top-level window so that its frame, as far as the window manager has
// told it, sits at centredFramePlace on the window's screen. Call it again
// once the frame is known, and after the window changes size.
void centreOnScreen(QWidget& window);

// Centres a window that is about to be shown for the first time: at once, by
// the frame it has so far, and again at its first paint, when the window
// manager has framed it.
void centreOnScreenWhenFramed(QWidget& window);

} // namespace wdx
