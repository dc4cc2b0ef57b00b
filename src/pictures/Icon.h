#pragma once

#include <QIcon>

namespace wdx {

// The game's icon, a gold post horn on a transparent ground, used by every
// window, at every size that assets/icons holds rendered from its drawing,
// each unpacked only while the desktop takes it.
QIcon appIcon();
// The icon at one size only, cheap enough to read before the first window shows.
QIcon startUpIcon();

} // namespace wdx
