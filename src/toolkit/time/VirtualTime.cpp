/*
 * Drives timers from a millisecond counter instead of a real clock. Each slot holds its next due
 * time; advancing repeatedly takes the earliest, sets the time to it and runs its tick. The time
 * and order of that tick are kept, so that a slot woken from sleep can tell which of its own ticks
 * have passed.
 */
#include "toolkit/time/VirtualTime.h"

#include "toolkit/time/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wdx {

class VirtualTime::VirtualSlot final : public Scheduler::Slot {
public:
    VirtualSlot(VirtualTime& time, Timer& timer, std::uint64_t order)
        : time(time), timer(timer), order(order) {
        // The list holds bare pointers: a slot removes itself when destroyed, so the VirtualTime
        // must outlive it.
        time.m_slots.push_back(this);
    }
    ~VirtualSlot() override { std::erase(time.m_slots, this); }

    void arm(int periodMs) override {
        // A period of 0 would stay due at the same moment and advance would never end.
        period = std::max(1, periodMs);
        due = time.m_now + period;
        armed = true;
        asleep = false;
    }
    void disarm() override { armed = false; }
    std::optional<std::int64_t> msToTick() const override {
        if (!armed || asleep)
            return std::nullopt;
        return due - time.m_now;
    }
    void sleep() override { asleep = armed; }
    // The ticks that fell due while asleep are passed over, and so is one due
    // now that would already have come before the tick being delivered.
    void wake() override {
        if (!asleep)
            return;
        asleep = false;
        // Rounds up to whole periods: due 400, period 250 and last time 1000 give 3 periods, so
        // due becomes 1150.
        if (due < time.m_lastTime)
            due += (time.m_lastTime - due + period - 1) / period * period;
        if (due == time.m_lastTime && order <= time.m_lastOrder)
            due += period;
    }

    VirtualTime& time;
    Timer& timer;
    std::uint64_t order;
    std::int64_t period = 1;
    std::int64_t due = 0;
    bool armed = false;
    bool asleep = false;
};

VirtualTime::VirtualTime(double startSecondsSinceMidnight) : m_start(startSecondsSinceMidnight) {}

VirtualTime::~VirtualTime() = default;

std::unique_ptr<Scheduler::Slot> VirtualTime::attach(Timer& timer) {
    return std::make_unique<VirtualSlot>(*this, timer, m_created++);
}

double VirtualTime::secondsSinceMidnight() const {
    return std::fmod(m_start + static_cast<double>(m_now) / 1000.0, 86400.0);
}

VirtualTime::VirtualSlot* VirtualTime::nextDue(std::int64_t until) const {
    VirtualSlot* best = nullptr;
    for (VirtualSlot* slot : m_slots) {
        if (!slot->armed || slot->asleep || slot->due > until)
            continue;
        if (!best || slot->due < best->due || (slot->due == best->due && slot->order < best->order))
            best = slot;
    }
    return best;
}

void VirtualTime::advance(std::int64_t ms) {
    const std::int64_t until = m_now + std::max<std::int64_t>(0, ms);
    // Searched afresh after each tick, since a handler may arm, stop, wake or destroy other
    // timers.
    while (VirtualSlot* slot = nextDue(until)) {
        m_now = slot->due;
        m_lastTime = slot->due;
        m_lastOrder = slot->order;
        // Moved on before the tick, so that a handler that arms its timer again has the last word
        // on the due time.
        slot->due += slot->period;
        ++m_ticks;
        slot->timer.tick();
    }
    m_now = until;
    m_lastTime = until;
    // The highest order makes every tick due at this very moment count as passed for a slot woken
    // between advances.
    m_lastOrder = std::numeric_limits<std::uint64_t>::max();
}

int VirtualTime::armedTimers() const {
    return static_cast<int>(std::count_if(m_slots.begin(), m_slots.end(), [](auto* s) { return s->armed; }));
}

} // namespace wdx
