#pragma once

#include "toolkit/time/Clock.h"
#include "toolkit/time/Scheduler.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace wdx {

// Time that moves only when told to. Timers tick in the order they fall due;
// timers due at the same moment tick in the order they were created. The clock
// reads the virtual time of day, so a reseed in a test is repeatable.
class VirtualTime final : public Scheduler, public Clock {
public:
    explicit VirtualTime(double startSecondsSinceMidnight = 12 * 3600.0);
    ~VirtualTime() override;

    std::unique_ptr<Slot> attach(Timer& timer) override;
    double secondsSinceMidnight() const override;

    // Moves time on by ms milliseconds, delivering every tick that falls due.
    void advance(std::int64_t ms);
    std::int64_t now() const override { return m_now; }

    // The number of armed timers; a destroyed window leaves none behind.
    int armedTimers() const;
    // The ticks delivered so far, each of which wakes the program that runs.
    std::uint64_t ticks() const { return m_ticks; }

private:
    class VirtualSlot;
    VirtualSlot* nextDue(std::int64_t until) const;

    double m_start;
    std::int64_t m_now = 0;
    // The tick delivered last, or the end of the last advance: a sleeping
    // timer that wakes skips every tick of its rhythm up to this point.
    std::int64_t m_lastTime = 0;
    std::uint64_t m_lastOrder = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t m_created = 0;
    std::uint64_t m_ticks = 0;
    std::vector<VirtualSlot*> m_slots;
};

} // namespace wdx
