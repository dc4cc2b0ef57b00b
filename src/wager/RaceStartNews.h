#pragma once

#include <QString>

namespace wdx {

class MainWindow;

// What the start of a race adds for a player who cannot see the table: each
// stake that has no pick, which the race takes and no rat can win, read
// before "2. Begin Race" marks the pick as none. Empty when every stake has
// its pick.
QString stakesWithoutAPick(const MainWindow& main);

} // namespace wdx
