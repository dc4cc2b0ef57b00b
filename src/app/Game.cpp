#include "app/Game.h"

#include "table/TableLoad.h"

namespace wdx {

Game::Game(Services& services) : m_main(services) { attachTable(m_main); }

void Game::start() {
    Form_Load(m_main);
    m_main.window().showWindow();
}

} // namespace wdx
