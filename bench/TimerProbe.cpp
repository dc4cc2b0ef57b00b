// Plays whole races on Qt's real timers, without showing the window, and tells
// how late the 200 ms race steps come and whether the 1 ms watches see every
// step that brings a runner to their mark before the next one; a step short of
// the mark is nothing to them, and they sleep through it. It also counts how
// often the finish watch ticks, since every tick wakes the machine.

#include "app/Game.h"
#include "table/Track.h"
#include "toolkit/time/Clock.h"
#include "toolkit/time/QtScheduler.h"
#include "toolkit/time/Random.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Follows one 1 ms watch: every step of a lane to the watch's mark must be seen
// by a tick of the watch before that lane steps again.
struct WatchRecord {
    // Set by a step that reaches the mark, cleared by the next tick; a flag still set at the
    // lane's next such step is a miss.
    std::array<bool, wdx::kLanes> unseen{};
    std::array<double, wdx::kLanes> steppedAt{};
    int steps = 0;
    int missed = 0;
    double longestWait = 0;
    long ticks = 0;

    // Lanes count from 1, the arrays from 0. `watching` tells whether this step is one the watch
    // has to see.
    void step(int lane, double now, bool watching) {
        auto i = static_cast<std::size_t>(lane - 1);
        if (watching && unseen[i])
            ++missed;
        unseen[i] = watching;
        steppedAt[i] = now;
        steps += watching ? 1 : 0;
    }
    // One tick settles every lane still waiting. A step at 1000.0 ms seen by a tick at 1000.7
    // waited 0.7 ms; the exchange clears the flag, so later ticks don't measure that step again.
    void tick(double now) {
        ++ticks;
        for (std::size_t i = 0; i < unseen.size(); ++i)
            if (std::exchange(unseen[i], false))
                longestWait = std::max(longestWait, now - steppedAt[i]);
    }
};

// Takes a copy, so sorting leaves the caller's order alone. `p` runs from 0 to 1 and the index is
// cut down: ten values at 0.95 give 8.55, so index 8, the ninth smallest. The empty case returns
// early because size() - 1 would wrap.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// Wraps the window's timer handlers and drives the races through single shots. The handlers
// capture `this`, so the probe must stay where it is while the timers can fire.
class Probe {
public:
    explicit Probe(wdx::MainWindow& main) : m_main(main) {
        for (int lane = 1; lane <= wdx::kLanes; ++lane) {
            wdx::Timer& race = main.race(lane);
            // The capture copies the old handler before the assignment replaces it, so the race
            // step itself still runs, inside raceStep.
            race.onTick = [this, lane, step = race.onTick] { raceStep(lane, step); };
        }
        // The watch does its work first and is recorded afterwards, so the measured wait includes
        // that work.
        main.Timer1.onTick = [this, watch = main.Timer1.onTick] {
            watch();
            m_finish.tick(msSince(m_start));
            if (m_racing)
                ++m_raceTicks;
            else
                ++m_idleTicks;
        };
        main.wintimer1.onTick = [this, check = main.wintimer1.onTick] {
            check();
            m_winner.tick(msSince(m_start));
        };
    }

    // Only starts the chain: placeBets, beginRace and waitForFinish follow one another through the
    // event loop, which must run after this call.
    void playRaces(int races) {
        m_racesLeft = races;
        placeBets();
    }

    void report() const {
        std::printf("race steps (200 ms): %zu ticks, late by median %.2f ms, 95%% %.2f ms, max %.2f ms"
                    "  [target: median <= 2 ms]\n",
                    m_lateness.size(), percentile(m_lateness, 0.5), percentile(m_lateness, 0.95),
                    percentile(m_lateness, 1.0));
        std::printf("finish watch: saw %d of %d steps to the line before the next, longest wait %.2f ms"
                    "  [target: all]\n",
                    m_finish.steps - m_finish.missed, m_finish.steps, m_finish.longestWait);
        std::printf("winner check: saw %d of %d steps past the mark before the next, longest wait %.2f ms"
                    "  [target: all]\n",
                    m_winner.steps - m_winner.missed, m_winner.steps, m_winner.longestWait);
        std::printf("finish watch ticks per second: %.1f racing, %.1f between races\n",
                    1000.0 * static_cast<double>(m_raceTicks) / m_racingMs,
                    1000.0 * static_cast<double>(m_idleTicks) / m_idleMs);
    }

private:
    void raceStep(int lane, const std::function<void()>& step) {
        // Taken before the step runs, so the step's own work doesn't count as lateness.
        const double now = msSince(m_start);
        // Tick n is due n * 200 ms after the race's start, not after the tick before it, so delays
        // add up. With a start at 5000, a third tick at 5605 is 5 ms late.
        if (lane == 1)
            m_lateness.push_back(now - m_raceStart - 200.0 * static_cast<double>(++m_stepsOfLane1));
        step();
        const int left = m_main.rat(lane).left();
        // A runner that stayed put gives the watches nothing new to see.
        const bool moved = left != m_lastLeft[static_cast<std::size_t>(lane - 1)];
        m_lastLeft[static_cast<std::size_t>(lane - 1)] = left;
        // The finish counts from the line itself, the winner's mark only beyond it, and then only
        // while wintimer1 is still enabled after the step.
        m_finish.step(lane, now, moved && left >= wdx::kFinishLine);
        m_winner.step(lane, now, moved && left > wdx::kWinningMark && m_main.wintimer1.enabled());
    }

    void placeBets() {
        m_main.command1.onClick();
        QTimer::singleShot(500, [this] { beginRace(); });
    }

    void beginRace() {
        m_idleMs += msSince(m_start) - m_idleFrom;
        m_main.command2.onClick();
        m_racing = true;
        // Read after the click, so the time its handler takes isn't charged to the first step.
        m_raceStart = msSince(m_start);
        m_stepsOfLane1 = 0;
        m_lastLeft.fill(wdx::kStartLine);
        waitForFinish();
    }

    // Polls every 50 ms instead of looping, which would block the very timers being measured. The
    // race may end up to one poll before it is noticed; ticks and time both run on until then, so
    // the rate stays consistent.
    void waitForFinish() {
        if (!m_main.command3.enabled()) {
            QTimer::singleShot(50, [this] { waitForFinish(); });
            return;
        }
        m_racing = false;
        m_racingMs += msSince(m_start) - m_raceStart;
        m_idleFrom = msSince(m_start);
        // Wait a while between races too, to count the watch's ticks there.
        QTimer::singleShot(2000, [this] {
            m_main.command3.onClick();
            if (--m_racesLeft > 0)
                placeBets();
            else
                QCoreApplication::quit();
        });
    }

    wdx::MainWindow& m_main;
    // All times in the probe are milliseconds since this moment.
    Clock::time_point m_start = Clock::now();
    std::vector<double> m_lateness;
    WatchRecord m_finish;
    WatchRecord m_winner;
    std::array<int, wdx::kLanes> m_lastLeft{};
    int m_racesLeft = 0;
    int m_stepsOfLane1 = 0;
    bool m_racing = false;
    double m_raceStart = 0;
    double m_racingMs = 0;
    double m_idleFrom = 0;
    double m_idleMs = 0;
    long m_raceTicks = 0;
    long m_idleTicks = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.insert(args.begin() + 1, {platform, offscreen});
    // QApplication keeps a reference to the count and uses the argument array, so both are
    // declared before it and outlive it.
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());

    wdx::QtScheduler scheduler;
    wdx::SystemClock clock;
    wdx::Random random(20240601);
    wdx::Services services{scheduler, clock, random, [] {}};
    wdx::Game game(services);
    Probe probe(game.main());
    // Reads the original argc, since the inserted platform option shifts the other list. No
    // argument gives two races; text that isn't a number gives one.
    probe.playRaces(argc > 1 ? std::max(1, std::atoi(argv[1])) : 2);
    QApplication::exec();
    probe.report();
    return 0;
}
