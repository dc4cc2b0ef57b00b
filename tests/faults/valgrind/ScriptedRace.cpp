// A short scripted game on virtual time, for the leak checker: two races with
// bets, both side windows opened, hidden, closed by their close boxes and
// opened again, "G" revealed and used, and the end asked for by EXIT.

#include "support/VirtualGame.h"

#include <QApplication>

namespace {

using wdx::test::VirtualGame;

void playRace(VirtualGame& session) {
    wdx::MainWindow& main = session.main();
    session.click(main.command1);
    session.click(main.chip(1, 10));
    session.click(main.pickButton(1, 2));
    session.click(main.chip(2, 50));
    session.click(main.pickButton(2, 3));
    session.click(main.command2);
    for (int step = 0; step < 2000 && !main.command3.enabled(); ++step)
        session.time.advance(10);
    session.click(main.command3);
}

void openAndCloseSideWindows(VirtualGame& session) {
    wdx::MainWindow& main = session.main();
    wdx::SideWindows& sides = session.game.sideWindows();
    for (int round = 0; round < 2; ++round) {
        session.click(main.Label23);
        session.click(main.Label24);
        session.time.advance(1000);
        wdx::AboutWindow& info = *sides.info();
        info.window().doubleClickAt(info.Label3.box().center());
        VirtualGame::clickIn(info.window(), info.Label11);
        VirtualGame::clickIn(sides.help()->window(), sides.help()->Label11);
        session.click(main.Label23);
        sides.info()->window().close();
        session.click(main.Label24);
        sides.help()->window().close();
        session.time.advance(500);
    }
    session.click(main.Label15);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VirtualGame session(2024);
    session.game.start();
    playRace(session);
    openAndCloseSideWindows(session);
    playRace(session);
    session.click(session.main().Image10);
    return session.endRequests == 1 ? 0 : 1;
}
