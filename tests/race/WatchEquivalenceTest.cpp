#include "lineup/HiddenRedraw.h"
#include "support/VirtualGame.h"
#include "table/Track.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace wdx {
namespace {

// One whole game on virtual time. Plain, the finish watch and the winner check
// tick every millisecond; otherwise they sleep between changes.
struct Table : test::VirtualGame {
    Table(std::uint64_t seed, bool plain) : VirtualGame(seed) {
        if (plain) {
            main().Timer1.stopWatching();
            main().wintimer1.stopWatching();
        }
    }
};

// Everything the player can see or the game can read back: places, flags and
// pictures as numbers, and the labels' texts.
struct State {
    std::vector<std::intptr_t> numbers;
    std::vector<QString> texts;
    bool operator==(const State&) const = default;
};

State stateOf(MainWindow& main) {
    State state;
    auto add = [&](const Control& c) {
        state.numbers.insert(state.numbers.end(), {c.left(), c.top(), c.visible(), c.enabled()});
    };
    auto addPicture = [&](const Picture& p) {
        add(p);
        state.numbers.push_back(reinterpret_cast<std::intptr_t>(p.picture()));
    };
    auto addLabel = [&](const Label& l) {
        add(l);
        state.texts.push_back(l.text());
    };
    for (int lane = 1; lane <= kLanes; ++lane) {
        addPicture(main.rat(lane));
        addPicture(main.portrait(lane));
        addLabel(main.odds(lane));
        addLabel(main.name(lane));
        state.numbers.push_back(main.race(lane).enabled());
    }
    for (int player = 1; player <= kPlayers; ++player) {
        addLabel(main.cash(player));
        addLabel(main.bet(player));
        addLabel(main.pick(player));
        for (int lane = 1; lane <= kLanes; ++lane)
            addPicture(main.pickButton(player, lane));
        for (int amount : kChipAmounts)
            addPicture(main.chip(player, amount));
    }
    for (const Picture* p : {&main.command1, &main.command2, &main.command3, &main.win1})
        addPicture(*p);
    for (const Label* l : {&main.winner, &main.racenum, &main.inout})
        addLabel(*l);
    for (const Timer* t : {&main.run2, &main.Timer1, &main.wintimer1, &main.blink1})
        state.numbers.push_back(t->enabled());
    return state;
}

// Seeded whole games, with picks, stakes, waits and now and then a fresh
// line-up in mid-race through the hidden control, played on both tables alike
// and compared after every millisecond.
TEST(WatchEquivalence, SleepingWatchesPlayEveryGameAsMillisecondTicksDo) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Table plain(seed, true);
        Table watched(seed, false);
        Random script(seed * 7919);
        int millisecond = 0;
        auto run = [&](int ms) {
            for (int i = 0; i < ms; ++i, ++millisecond) {
                plain.time.advance(1);
                watched.time.advance(1);
                ASSERT_TRUE(stateOf(plain.main()) == stateOf(watched.main()))
                    << "seed " << seed << ", millisecond " << millisecond;
            }
        };
        auto both = [&](auto action) {
            action(plain);
            action(watched);
        };
        for (int race = 0; race < 4; ++race) {
            both([](Table& t) { t.click(t.main().command1); });
            run(script.draw(400));
            const int lane = script.draw(kLanes);
            const int amount = kChipAmounts[static_cast<std::size_t>(script.draw(5) - 1)];
            both([&](Table& t) {
                t.click(t.main().pickButton(1, lane));
                t.click(t.main().chip(2, amount));
                t.click(t.main().command2);
            });
            if (script.next() < 0.3) {
                run(script.draw(6000));
                both([](Table& t) {
                    main::Label15_Click(t.main());
                    t.click(t.main().command1);
                });
                run(script.draw(300));
                both([](Table& t) { t.click(t.main().command2); });
            }
            for (int wait = 0; wait < 12000 && !plain.main().command3.enabled(); wait += 50)
                run(50);
            ASSERT_TRUE(watched.main().command3.enabled()) << "seed " << seed;
            run(script.draw(500));
            both([](Table& t) { t.click(t.main().command3); });
            run(script.draw(500));
        }
    }
}

// Three runners on the line and the fourth one step short of it, its timer
// and the finish watch running.
void lastRunnerShortOfTheLine(MainWindow& main, int left) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        main.odds(lane).setText(QStringLiteral("2"));
        main.rat(lane).setLeft(lane == kLanes ? left : kFinishLine);
        main.race(lane).setEnabled(lane == kLanes);
    }
    main.Timer1.setEnabled(true);
}

// The seeded games never land a runner exactly on the line; this one does, with
// the last runner, and the watch must light "3. Next Race" in the millisecond
// a plain tick would, not at the runner's next step.
TEST(WatchEquivalence, TheLastRunnerLandingExactlyOnTheLineWakesTheFinishWatch) {
    constexpr std::uint64_t kSeed = 3;
    constexpr int kFrom = 5000;
    Table probe(kSeed, false);
    lastRunnerShortOfTheLine(probe.main(), kFrom);
    probe.time.advance(200);
    const int step = probe.main().rat(kLanes).left() - kFrom;
    ASSERT_GT(step, 0);

    Table plain(kSeed, true);
    Table watched(kSeed, false);
    lastRunnerShortOfTheLine(plain.main(), kFinishLine - step);
    lastRunnerShortOfTheLine(watched.main(), kFinishLine - step);
    for (int ms = 1; ms <= 400; ++ms) {
        plain.time.advance(1);
        watched.time.advance(1);
        ASSERT_TRUE(stateOf(plain.main()) == stateOf(watched.main())) << "millisecond " << ms;
        if (ms == 201) {
            EXPECT_EQ(watched.main().rat(kLanes).left(), kFinishLine) << "the step lands on the line";
            EXPECT_TRUE(watched.main().command3.enabled()) << "and the watch lit 3. Next Race at once";
        }
    }
}

// Counts the ticks of a timer that find no runner at or past a mark, as the
// tick sees the table, before its handler runs.
void countTicksShortOf(MainWindow& main, Timer& timer, int mark, int& count) {
    timer.onTick = [&main, mark, &count, handler = timer.onTick] {
        bool reached = false;
        for (int lane = 1; lane <= kLanes; ++lane)
            reached = reached || main.rat(lane).left() >= mark;
        if (!reached)
            ++count;
        handler();
    };
}

// Through a race the finish watch and the winner check take one look each as
// they are switched on, and then sleep until a runner reaches their mark: a
// step short of it, or a runner's new frame, wakes neither.
TEST(WatchEquivalence, WatchesSleepThroughARaceUntilARunnerReachesTheirMark) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Table table(seed, false);
        MainWindow& main = table.main();
        int finishTicksShort = 0;
        int winnerTicksShort = 0;
        countTicksShortOf(main, main.Timer1, kFinishLine, finishTicksShort);
        countTicksShortOf(main, main.wintimer1, kWinningMark + 1, winnerTicksShort);
        table.click(main.command1);
        table.time.advance(300);
        table.click(main.command2);
        for (int wait = 0; wait < 12000 && !main.command3.enabled(); wait += 50)
            table.time.advance(50);
        ASSERT_TRUE(main.command3.enabled()) << "seed " << seed;
        EXPECT_LE(finishTicksShort, 1) << "seed " << seed;
        EXPECT_LE(winnerTicksShort, 1) << "seed " << seed;
    }
}

} // namespace
} // namespace wdx
