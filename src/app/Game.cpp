#include "app/Game.h"

#include "anim/AttachAnimation.h"
#include "lineup/AttachLineup.h"
#include "race/AttachRace.h"
#include "table/TableLoad.h"
#include "wager/AttachSettlement.h"
#include "wager/AttachWagering.h"

namespace wdx {

Game::Game(Services& services) : m_main(services), m_sideWindows(m_main) {
    attachTable(m_main);
    attachLineup(m_main);
    attachAnimation(m_main);
    attachWagering(m_main);
    attachRace(m_main);
    attachSettlement(m_main);
    m_sideWindows.attach();
}

void Game::start() {
    Form_Load(m_main);
    m_main.window().showWindow();
}

} // namespace wdx
