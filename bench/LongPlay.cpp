// A long evening of play on virtual time: whole races played by clicks through
// the game's own handlers, painted into a shown window of the offscreen
// platform, with the side windows opened, hidden and closed now and then. After
// some of the races it prints the heap in use, the resident memory and how many
// rendered pictures the program holds, so growth that never stops shows.
// Usage: long_play [races] [ratio]

#include "../tests/support/VirtualGame.h"
#include "QuietOffscreen.h"
#include "toolkit/drawing/Artwork.h"

#include <QApplication>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using wdx::test::VirtualGame;

// Virtual milliseconds between two rounds of painting: the screen of the
// offscreen platform is painted as often as a display would show a frame.
constexpr int kFrameMs = 20;
// The side windows come and go every so many races, as players look at them.
constexpr int kSideWindowRaces = 10;
constexpr std::array kReportAfter{10, 100, 1000, 2000};

void paint() { QCoreApplication::processEvents(); }

void wait(VirtualGame& session, int ms) {
    for (int waited = 0; waited < ms; waited += kFrameMs) {
        session.time.advance(kFrameMs);
        paint();
    }
}

// Both players stake a little on lanes that change from race to race, so the
// purses last and every pick and chip is pressed in turn.
void playRace(VirtualGame& session, int race) {
    wdx::MainWindow& main = session.main();
    session.click(main.command1);
    paint();
    for (int player = 1; player <= wdx::kPlayers; ++player) {
        session.click(main.pickButton(player, 1 + (race + player) % wdx::kLanes));
        session.click(main.chip(player, wdx::kChipAmounts[static_cast<std::size_t>(race % 2)]));
    }
    wait(session, 200);
    session.click(main.command2);
    for (int step = 0; step < 5000 && !main.command3.enabled(); ++step)
        wait(session, kFrameMs);
    wait(session, 400);
    session.click(main.command3);
    paint();
}

// Opens both side windows and lets them run a while; one time hides them with
// their "close." captions, the next destroys them with their close boxes.
void visitSideWindows(VirtualGame& session, int visit) {
    wdx::MainWindow& main = session.main();
    wdx::SideWindows& sides = session.game.sideWindows();
    session.click(main.Label23);
    session.click(main.Label24);
    wait(session, 2000);
    if (visit % 2 == 0) {
        VirtualGame::clickIn(sides.info()->window(), sides.info()->Label11);
        VirtualGame::clickIn(sides.help()->window(), sides.help()->Label11);
    } else {
        sides.info()->window().close();
        sides.help()->window().close();
    }
    paint();
}

double residentMb() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Reading {
    double heapKb;
    double residentMb;
};

Reading report(int race) {
    const struct mallinfo2 heap = mallinfo2();
    const Reading reading{static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0, residentMb()};
    std::printf("after race %4d: heap in use %8.1f kB, resident %6.1f MB, rendered pictures %zu\n", race,
                reading.heapKb, reading.residentMb, wdx::Artwork::renderedCount());
    std::fflush(stdout);
    return reading;
}

} // namespace

int main(int argc, char* argv[]) {
    const int races = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const double ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
    useQuietOffscreen(ratio);
    QApplication app(argc, argv);

    VirtualGame session(20261231);
    session.game.start();
    paint();
    report(0);
    Reading at10{};
    Reading at100{};
    Reading last{};
    for (int race = 1; race <= races; ++race) {
        playRace(session, race);
        if (race % kSideWindowRaces == 0)
            visitSideWindows(session, race / kSideWindowRaces);
        for (int after : kReportAfter)
            if (race == after || (race == races && after > races)) {
                last = report(race);
                if (race == 10)
                    at10 = last;
                if (race == 100)
                    at100 = last;
                break;
            }
    }
    if (races >= 100) {
        const bool high = ratio > 1.0;
        std::printf("heap growth from race 100 to race %d: %+.1f kB  [target: <= 64 kB]\n", races,
                    last.heapKb - at100.heapKb);
        std::printf("resident growth from race 10 to race %d: %+.1f MB  [target: <= %d MB]\n", races,
                    last.residentMb - at10.residentMb, high ? 8 : 4);
    }
    return 0;
}
