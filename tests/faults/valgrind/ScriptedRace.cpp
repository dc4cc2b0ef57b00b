// A short scripted game on virtual time, for the leak checker: two races with
// bets, both side windows opened, hidden, closed by their close boxes and
// opened again, "G" revealed and used, and the end asked for by EXIT.

#include "app/Game.h"
#include "table/MainForm.h"
#include "toolkit/Random.h"
#include "toolkit/VirtualTime.h"

#include <QApplication>

namespace {

void click(wdx::Form& form, const wdx::Control& control) { form.clickAt(control.box().center()); }

void playRace(wdx::MainForm& main, wdx::VirtualTime& time) {
    click(main.window(), main.command1);
    click(main.window(), main.chip(1, 10));
    click(main.window(), main.pickButton(1, 2));
    click(main.window(), main.chip(2, 50));
    click(main.window(), main.pickButton(2, 3));
    click(main.window(), main.command2);
    for (int step = 0; step < 2000 && !main.command3.enabled(); ++step)
        time.advance(10);
    click(main.window(), main.command3);
}

void openAndCloseSideWindows(wdx::Game& game, wdx::VirtualTime& time) {
    wdx::MainForm& main = game.main();
    for (int round = 0; round < 2; ++round) {
        click(main.window(), main.Label23);
        click(main.window(), main.Label24);
        time.advance(1000);
        wdx::InfoForm& info = *game.sideWindows().info();
        info.window().doubleClickAt(info.Label3.box().center());
        click(info.window(), info.Label11);
        click(game.sideWindows().help()->window(), game.sideWindows().help()->Label11);
        click(main.window(), main.Label23);
        game.sideWindows().info()->window().close();
        click(main.window(), main.Label24);
        game.sideWindows().help()->window().close();
        time.advance(500);
    }
    click(main.window(), main.Label15);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    wdx::VirtualTime time;
    wdx::Random random(2024);
    int endRequests = 0;
    wdx::Services services{time, time, random, [&endRequests] { ++endRequests; }};
    wdx::Game game(services);
    game.start();
    playRace(game.main(), time);
    openAndCloseSideWindows(game, time);
    playRace(game.main(), time);
    click(game.main().window(), game.main().Image10);
    return endRequests == 1 ? 0 : 1;
}
