// Plays races of the whole game on Qt's real timers, shown on whatever
// platform Qt is given, for a platform where the benchmark has no way to move
// the pointer. The big buttons are pressed through the window's own click
// handling at the centre of their boxes, and a line goes out as each phase
// begins, so whoever reads it can measure the process phase by phase:
//   idle      the window is shown and nothing has been pressed
//   bets      "1. Place Bets" has just been pressed
//   race      "2. Begin Race" has just been pressed
//   between   the race has ended and "3. Next Race" has been pressed
//   end       the last phase is over; the program ends at once
// Each race goes through bets, race and between in turn, and the line that
// ends a race tells how often the window painted during it: "between PAINTS
// SECONDS".
// Usage: phase_play [IDLE_SECONDS [RACES]]

#include "app/DrawAhead.h"
#include "app/Game.h"
#include "app/QuitOnSignal.h"
#include "toolkit/time/Clock.h"
#include "toolkit/time/QtScheduler.h"
#include "toolkit/time/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSettleMs = 2000;
constexpr int kBetweenClicksMs = 1000;
constexpr int kRaceEndPollMs = 100;

void announce(const char* phase) {
    std::printf("%s\n", phase);
    std::fflush(stdout);
}

// Counts a window's paints from a moment on.
class PaintCount : public QObject {
public:
    void restart() {
        m_paints = 0;
        m_since.start();
    }
    long paints() const { return m_paints; }
    double seconds() const { return static_cast<double>(m_since.elapsed()) / 1000.0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return QObject::eventFilter(watched, event);
    }

private:
    long m_paints = 0;
    QElapsedTimer m_since;
};

void press(wdx::MainWindow& main, const wdx::Control& button) {
    main.window().clickAt(button.box().center());
}

class Player {
public:
    Player(wdx::MainWindow& main, int idleMs, int races)
        : m_main(main), m_idleMs(idleMs), m_racesLeft(races) {
        main.window().installEventFilter(&m_count);
    }

    void start() {
        QTimer::singleShot(kSettleMs, [this] {
            announce("idle");
            QTimer::singleShot(m_idleMs, [this] { placeBets(); });
        });
    }

private:
    void placeBets() {
        press(m_main, m_main.command1);
        announce("bets");
        QTimer::singleShot(kBetweenClicksMs, [this] {
            press(m_main, m_main.command2);
            m_count.restart();
            announce("race");
            waitForFinish();
        });
    }

    // The watch looks at the button a few times a second: far less than the
    // race's own 1 ms finish watch, so it adds nothing that shows.
    void waitForFinish() {
        if (!m_main.command3.enabled()) {
            QTimer::singleShot(kRaceEndPollMs, [this] { waitForFinish(); });
            return;
        }
        const long paints = m_count.paints();
        const double seconds = m_count.seconds();
        press(m_main, m_main.command3);
        QTimer::singleShot(kBetweenClicksMs, [this, paints, seconds] {
            std::printf("between %ld %.2f\n", paints, seconds);
            std::fflush(stdout);
            QTimer::singleShot(m_idleMs, [this] {
                if (--m_racesLeft > 0) {
                    placeBets();
                    return;
                }
                announce("end");
                QCoreApplication::quit();
            });
        });
    }

    wdx::MainWindow& m_main;
    int m_idleMs;
    int m_racesLeft;
    PaintCount m_count;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    wdx::quitOnTerminationSignals();
    const int idleMs = argc > 1 ? std::atoi(argv[1]) * 1000 : 10000;
    const int races = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    wdx::QtScheduler scheduler;
    wdx::SystemClock clock;
    wdx::Random random(20261231);
    wdx::Services services{scheduler, clock, random, [] { QCoreApplication::exit(0); }};
    wdx::Game game(services);
    game.start();
    wdx::drawPicturesAhead(wdx::PlayPictures::Betting, game.main().window().devicePixelRatioF());
    wdx::drawTextsAhead(game.main(), game.main().window().devicePixelRatioF());
    Player player(game.main(), idleMs, races);
    player.start();
    return QApplication::exec();
}
