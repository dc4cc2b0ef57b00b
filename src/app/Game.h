#pragma once

#include "race/RaceCommentary.h"
#include "table/MainWindow.h"
#include "toolkit/time/Services.h"
#include "windows/SideWindows.h"

namespace wdx {

// The whole game: the race table with every subsystem's handlers set on it.
class Game {
public:
    explicit Game(Services& services);

    MainWindow& main() { return m_main; }
    SideWindows& sideWindows() { return m_sideWindows; }
    RaceCommentary& commentary() { return m_commentary; }

    // Runs the table's load step and shows it, centred on the screen.
    void start() {
        load();
        show();
    }
    void load();
    void show();

private:
    MainWindow m_main;
    SideWindows m_sideWindows;
    RaceCommentary m_commentary;
};

} // namespace wdx
