#include "app/Game.h"

#include "app/MainEvents.h"
#include "race/RaceWatches.h"

namespace wdx {

Game::Game(Services& services) : m_main(services), m_sideWindows(m_main) {
    attachMainEvents(*this);
    watchRunners(m_main);
    m_sideWindows.attach();
}

void Game::start() {
    loadMainWindow(*this);
    m_main.window().showWindow();
}

} // namespace wdx
