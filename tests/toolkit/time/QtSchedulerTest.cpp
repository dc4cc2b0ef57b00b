#include "toolkit/time/QtScheduler.h"
#include "toolkit/time/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wdx {
namespace {

// Runs Qt's event loop until done, or a second.
void runUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The one test of the game's timers on Qt's real clock: how long to the next
// tick, which the window asks to paint the changes of one moment together.
TEST(QtScheduler, TellsHowLongToTheNextTickAsTheTimerBeats) {
    constexpr int kPeriodMs = 40;
    QtScheduler scheduler;
    Timer timer(scheduler, "beat", kPeriodMs, false);
    int ticks = 0;
    std::optional<std::int64_t> atTick;
    timer.onTick = [&] {
        ++ticks;
        atTick = timer.msToTick();
    };
    EXPECT_EQ(timer.msToTick(), std::nullopt);

    timer.setEnabled(true);
    ASSERT_TRUE(timer.msToTick());
    EXPECT_LE(*timer.msToTick(), kPeriodMs);

    for (int beat = 1; beat <= 2; ++beat) {
        runUntil([&] { return ticks >= beat; });
        ASSERT_EQ(ticks, beat);
        // At a tick the next is still to come, however late this one was.
        ASSERT_TRUE(atTick);
        EXPECT_GT(*atTick, 0);
        EXPECT_LE(*atTick, kPeriodMs);
    }

    timer.setEnabled(false);
    EXPECT_EQ(timer.msToTick(), std::nullopt);
}

// A timer started between two ticks of a running timer of its period waits a
// whole period for its first tick, as the race's first step waits 200 ms after
// "2. Begin Race" while the animation beats on: it does not join the beat.
TEST(QtScheduler, ATimerStartedBetweenTheTicksOfAnotherOfItsPeriodWaitsAWholePeriod) {
    constexpr int kPeriodMs = 100;
    QtScheduler scheduler;
    Timer running(scheduler, "running", kPeriodMs, false);
    Timer started(scheduler, "started", kPeriodMs, false);
    int ticks = 0;
    running.onTick = [&] { ++ticks; };
    running.setEnabled(true);
    runUntil([&] { return ticks >= 1; });
    ASSERT_EQ(ticks, 1);
    QElapsedTimer sinceTick;
    sinceTick.start();
    while (sinceTick.elapsed() < kPeriodMs / 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    started.setEnabled(true);
    ASSERT_TRUE(started.msToTick());
    EXPECT_GT(*started.msToTick(), kPeriodMs * 3 / 4) << "half a period since the running timer ticked";
}

// The race's four steps start together and share one Qt timer: they tick in
// the order they were started, a timer that an earlier tick of the beat stops
// does not tick after it, and one stopped and started again waits a period.
TEST(QtScheduler, TimersStartedTogetherTickInOrderAndHonourStopsWithinTheBeat) {
    constexpr int kPeriodMs = 40;
    QtScheduler scheduler;
    Timer first(scheduler, "first", kPeriodMs, false);
    Timer second(scheduler, "second", kPeriodMs, false);
    Timer third(scheduler, "third", kPeriodMs, false);
    std::string order;
    first.onTick = [&] {
        order += '1';
        if (order.size() > 1) {
            second.setEnabled(false);
            third.setEnabled(false);
            third.setEnabled(true);
        }
    };
    second.onTick = [&] { order += '2'; };
    third.onTick = [&] { order += '3'; };
    for (Timer* timer : {&first, &second, &third})
        timer->setEnabled(true);

    runUntil([&] { return order.size() >= 4; });
    EXPECT_EQ(order, "1231");
    ASSERT_TRUE(third.msToTick());
    EXPECT_GT(*third.msToTick(), kPeriodMs / 2);
}

// A thing a watch is told of, which tells its watches of each move.
struct Mark {
    using News = bool (*)(const Mark&);
    void addWatcher(Timer& timer, Watch, News) { watches.push_back(&timer); }
    void move() const {
        for (Timer* watch : watches)
            watch->noticeChange();
    }
    std::vector<Timer*> watches;
};

// A 1 ms watch made after a step, as the finish watch is made after the race
// steps, ticks in the moment of the step that wakes it, before the event loop
// goes on to what the step asked of it, as the window's paint: so one paint
// shows what both left. A watch made before the step has had its tick of that
// moment and waits for the next, as on virtual time.
TEST(QtScheduler, AOneMillisecondWatchWokenByAnEarlierTimersTickTicksInItsMoment) {
    QtScheduler scheduler;
    Timer before(scheduler, "before", 1, false);
    Timer step(scheduler, "step", 40, false);
    Timer after(scheduler, "after", 1, false);
    Mark mark;
    QObject loop;
    std::string order;
    before.onTick = [&] { order += 'b'; };
    after.onTick = [&] { order += 'a'; };
    step.onTick = [&] {
        step.setEnabled(false);
        order += 's';
        mark.move();
        QMetaObject::invokeMethod(
            &loop, [&] { order += 'p'; }, Qt::QueuedConnection);
    };
    before.watch(mark);
    after.watch(mark);
    for (Timer* timer : {&before, &after, &step})
        timer->setEnabled(true);

    runUntil([&] { return order.size() >= 6; });
    ASSERT_EQ(order.size(), 6u) << order;
    EXPECT_EQ(order.substr(0, 2), "ba") << "each watch's first look, then they sleep";
    EXPECT_EQ(order.substr(2, 2), "sa") << "the later watch in the step's moment";
    std::string later = order.substr(4);
    std::sort(later.begin(), later.end());
    EXPECT_EQ(later, "bp") << "the earlier watch after the moment";
}

} // namespace
} // namespace wdx
