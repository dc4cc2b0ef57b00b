#pragma once

#include <QIcon>

namespace wdx {

// The game's icon, a gold post horn on a transparent ground, used by every
// window: drawn from assets/whiskerdash.svg, as the desktop's theme icons are.
QIcon appIcon();
// The icon at one size only, cheap enough to draw before the first window shows.
QIcon startUpIcon();

} // namespace wdx
