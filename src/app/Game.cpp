/*
 * Ties the main window, the side windows and the race commentary together by setting their
 * handlers while the game is constructed, ahead of load and show.
 */
#include "app/Game.h"

#include "app/MainEvents.h"
#include "race/RaceCall.h"
#include "race/RaceWatches.h"
#include "toolkit/access/KeyboardAndReader.h"

namespace wdx {

Game::Game(Services& services) : m_main(services), m_sideWindows(m_main) {
    attachMainEvents(*this);
    watchRunners(m_main);
    // The callback keeps this, so the Game must not move.
    if (KeyboardAndReader* access = m_main.window().access())
        access->onListenerCame = [this] { main::racecall_Restart(m_main, m_commentary); };
    m_sideWindows.attach();
}

void Game::load() { loadMainWindow(*this); }

void Game::show() { m_main.window().showWindow(); }

} // namespace wdx
