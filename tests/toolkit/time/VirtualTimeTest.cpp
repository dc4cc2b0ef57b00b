/*
 * Drives timers from a clock that stands still until advance() is called, so due moments can be
 * checked to the millisecond. Timers made through add() write their name and the current time to a
 * shared log as they tick, and the tests compare that log, or the count of armed timers, after
 * each advance.
 */
#include "toolkit/time/VirtualTime.h"
#include "toolkit/time/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wdx {
namespace {

class VirtualTime : public ::testing::Test {
protected:
    // The handler keeps a reference to the timer, which stays valid as the vector grows because
    // each timer is allocated on its own.
    Timer& add(const std::string& name, int period, bool enabled) {
        timers.push_back(std::make_unique<Timer>(time, name, period, enabled));
        Timer& timer = *timers.back();
        timer.onTick = [this, &timer] { log.push_back(timer.name() + "@" + std::to_string(time.now())); };
        return timer;
    }

    // Declared before the timers so that it is destroyed after them, as they are built on it.
    wdx::VirtualTime time;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::string> log;
};

TEST_F(VirtualTime, DeliversTicksInDueOrderAndTiesInCreationOrder) {
    add("slow", 200, true);
    add("fast", 150, true);
    add("same", 200, true);
    time.advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"fast@150", "slow@200", "same@200", "fast@300", "slow@400",
                                             "same@400"}));
}

TEST_F(VirtualTime, TimeMovesOnlyWhenAdvanced) {
    add("tick", 1, true);
    EXPECT_TRUE(log.empty());
    time.advance(5);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(time.now(), 5);
    // The virtual day begins at noon, and the 5 ms advanced add 0.005 s.
    EXPECT_DOUBLE_EQ(time.secondsSinceMidnight(), 12 * 3600.0 + 0.005);
}

TEST_F(VirtualTime, EnablingStartsAFreshPeriodAndDisablingStopsTicks) {
    Timer& timer = add("t", 200, false);
    time.advance(150);
    // Enabled at 150, so the first tick is due at 150 + 200 = 350; the 199 ms below stop at 349.
    timer.setEnabled(true);
    time.advance(199);
    EXPECT_TRUE(log.empty());
    time.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"t@350"});
    timer.setEnabled(true); // already enabled: keeps its rhythm
    time.advance(200);
    EXPECT_EQ(log.back(), "t@550");
    timer.setEnabled(false);
    time.advance(1000);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VirtualTime, ATickCanStopATimerDueAtTheSameMoment) {
    Timer& first = add("first", 100, true);
    Timer& second = add("second", 100, true);
    // This replaces the logging handler, so only a tick of the second timer could fill the log.
    first.onTick = [&] { second.setEnabled(false); };
    time.advance(300);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(time.armedTimers(), 1);
}

TEST_F(VirtualTime, DestroyedTimersLeaveNothingArmed) {
    add("a", 22, true);
    add("b", 300, true);
    EXPECT_EQ(time.armedTimers(), 2);
    timers.clear();
    EXPECT_EQ(time.armedTimers(), 0);
    time.advance(1000);
}

} // namespace
} // namespace wdx
