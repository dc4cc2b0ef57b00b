#pragma once

#include "table/MainForm.h"

#include <QString>

#include <array>

namespace wdx {

// What "3. Next Race" is confirmed with for a player who cannot see the table:
// each player's result and purse, as the table shows them. It reads the stakes
// and purses before the settlement and the purses after it, so it tells only
// what the table itself gives away.
class SettlementNews {
public:
    explicit SettlementNews(const MainForm& main);

    QString after(const MainForm& main) const;

private:
    std::array<double, kPlayers> m_stakes{};
    std::array<double, kPlayers> m_purses{};
};

} // namespace wdx
