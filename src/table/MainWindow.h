#pragma once

#include "table/Counts.h"
#include "table/Table.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/controls/Shape.h"
#include "toolkit/time/Services.h"
#include "toolkit/time/Timer.h"
#include "toolkit/window/Form.h"

#include <array>
#include <memory>

namespace wdx {

// The main window, `main`. The game keeps no variables of its own: its whole
// state lives in these controls, and the handlers read and write them here,
// the numbers and names among them through table().
class MainWindow {
public:
    explicit MainWindow(Services& services);

    Form& window() { return *m_window; }
    Services& services() { return m_services; }
    // The table's state as numbers and names, and the big buttons' lighting.
    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

private:
    Services& m_services;
    std::unique_ptr<Form> m_window;

public:
    // State labels.
    Label& cash1;
    Label& cash2;
    Label& bet1;
    Label& bet2;
    Label& pick1;
    Label& pick2;
    Label& odds1;
    Label& odds2;
    Label& odds3;
    Label& odds4;
    Label& name1;
    Label& name2;
    Label& name3;
    Label& name4;
    Label& winner;
    Label& racenum;
    Label& inout;

    // Buttons, portraits, runners and the marker.
    Picture& command1;
    Picture& command2;
    Picture& command3;
    Picture& r1;
    Picture& r2;
    Picture& r3;
    Picture& r4;
    Picture& rat1;
    Picture& rat2;
    Picture& rat3;
    Picture& rat4;
    Picture& win1;
    Picture& Image10;
    Label& Label15;
    Label& Label23;
    Label& Label24;

    // The bands whose gold is set at load.
    Shape& Shape1;
    Shape& Shape7;
    Shape& Shape8;

    // Timers.
    Timer& run2;
    Timer& race1;
    Timer& race2;
    Timer& race3;
    Timer& race4;
    Timer& Timer1;
    Timer& wintimer1;
    Timer& blink1;

    // Per-lane and per-player access, lanes and players counted from 1.
    Picture& portrait(int lane) const;
    Picture& rat(int lane) const;
    Label& odds(int lane) const;
    Label& name(int lane) const;
    Timer& race(int lane) const;
    Label& cash(int player) const;
    Label& bet(int player) const;
    Label& pick(int player) const;
    Picture& pickButton(int player, int lane) const;
    Picture& chip(int player, int amount) const;

private:
    template <class T, std::size_t N> static T& at(const std::array<T*, N>& items, int number);

    std::array<Picture*, kLanes> m_portraits;
    std::array<Picture*, kLanes> m_rats;
    std::array<Label*, kLanes> m_odds;
    std::array<Label*, kLanes> m_names;
    std::array<Timer*, kLanes> m_races;
    std::array<Label*, kPlayers> m_cash;
    std::array<Label*, kPlayers> m_bets;
    std::array<Label*, kPlayers> m_picks;
    std::array<std::array<Picture*, kLanes>, kPlayers> m_pickButtons;
    std::array<std::array<Picture*, kChipAmounts.size()>, kPlayers> m_chips;
    Table m_table{*this};
};

} // namespace wdx
