// Plays many races of the whole game on virtual time, by clicks, with a fixed
// seed, and prints how often each lane and each odds wins and how long races
// take. Usage: race_odds [races] [seed]

#include "app/Game.h"
#include "table/NumberText.h"
#include "table/TableLoad.h"
#include "toolkit/time/Random.h"
#include "toolkit/time/VirtualTime.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace wdx;

// Odds run from 2 to 10 and are stored from index 0, so odds of 5 are at index 3.
constexpr int kLowestOdds = 2;
constexpr int kOddsCount = 9;

// Each race adds one to oddsRuns for every lane but only one to oddsWins.
struct Tally {
    std::array<int, kLanes> laneWins{};
    std::array<int, kOddsCount> oddsRuns{};
    std::array<int, kOddsCount> oddsWins{};
    std::array<int, kLanes> runnersAtDeclaration{};
    long long raceMs = 0;
    int races = 0;
};

// The number is used unchecked, so the label must already hold one.
int oddsOf(MainWindow& main, int lane) { return static_cast<int>(*readNumber(main.odds(lane).text())); }

void click(MainWindow& main, const Control& control) { main.window().clickAt(control.box().center()); }

// The odds are read after the first click and the winner before the last. `writes` is cleared just
// before the start, so only this race's declarations count.
void playRace(MainWindow& main, VirtualTime& time, int& writes, Tally& tally) {
    click(main, main.command1);
    for (int lane = 1; lane <= kLanes; ++lane)
        ++tally.oddsRuns[oddsOf(main, lane) - kLowestOdds];
    writes = 0;
    const std::int64_t start = time.now();
    click(main, main.command2);
    // Moves virtual time one millisecond at a time, so the race length is exact to that step.
    while (!main.command3.enabled())
        time.advance(1);
    tally.raceMs += time.now() - start;
    const int winner = static_cast<int>(*readNumber(main.winner.text()));
    ++tally.laneWins[winner - 1];
    ++tally.oddsWins[oddsOf(main, winner) - kLowestOdds];
    // Needs at least one write; three lanes past the mark give index 2.
    ++tally.runnersAtDeclaration[writes - 1];
    ++tally.races;
    click(main, main.command3);
}

void print(const Tally& t) {
    std::printf("races %d, mean race %.0f ms\n\n", t.races, static_cast<double>(t.raceMs) / t.races);
    std::printf("lane  wins   share\n");
    for (int lane = 1; lane <= kLanes; ++lane)
        std::printf("%4d %5d %6.1f%%\n", lane, t.laneWins[lane - 1], 100.0 * t.laneWins[lane - 1] / t.races);
    std::printf("\nrunners past the mark when the winner was declared\n");
    for (int n = 1; n <= kLanes; ++n)
        std::printf("%4d %5d %6.1f%%\n", n, t.runnersAtDeclaration[n - 1],
                    100.0 * t.runnersAtDeclaration[n - 1] / t.races);
    // Win rate divides by runs, share by races: 50 wins from 200 runs in 100 races are 25.0% and
    // 50.0%. Odds that never ran show 0.0 instead of dividing by zero.
    std::printf("\nodds  runs  wins  win rate  share of wins\n");
    for (int i = 0; i < kOddsCount; ++i)
        std::printf("%4d %5d %5d %8.1f%% %8.1f%%\n", i + kLowestOdds, t.oddsRuns[i], t.oddsWins[i],
                    t.oddsRuns[i] ? 100.0 * t.oddsWins[i] / t.oddsRuns[i] : 0.0,
                    100.0 * t.oddsWins[i] / t.races);
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform while the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int races = argc > 1 ? std::atoi(argv[1]) : 10000;
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 12345ULL;

    VirtualTime time;
    Random random(seed);
    // One object serves as scheduler and clock, so timers and time advance together.
    Services services{time, time, random, [] {}};
    Game game(services);
    MainWindow& main = game.main();
    main::Form_Load(main);
    // The running animation only changes pictures; stopped, the races run faster.
    main.run2.setEnabled(false);

    // Each lane past the mark at the deciding tick writes the winner once.
    int writes = 0;
    // The old handler is kept and still called. Clearing the text is a change too, so only a
    // filled one counts.
    main.winner.onChange = [&writes, &main, change = main.winner.onChange] {
        if (!main.winner.text().isEmpty())
            ++writes;
        change();
    };

    Tally tally;
    for (int race = 0; race < races; ++race)
        playRace(main, time, writes, tally);
    print(tally);
    return 0;
}
