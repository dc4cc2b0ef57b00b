#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace wdx {

class Timer;

// What drives the timers: Qt's timers in the program, virtual time in tests.
class Scheduler {
public:
    // One timer's place in the scheduler. Armed, it calls the timer's tick once
    // every period, counted from the moment it was armed.
    class Slot {
    public:
        virtual ~Slot() = default;
        virtual void arm(int periodMs) = 0;
        virtual void disarm() = 0;
        // An armed slot can sleep: it keeps its rhythm but delivers no tick
        // until woken, and then delivers the next tick of that rhythm that has
        // not yet come. Waking a slot that does not sleep changes nothing.
        virtual void sleep() = 0;
        virtual void wake() = 0;
        // The milliseconds until the next tick, 0 for one due and not yet
        // delivered; none while disarmed or asleep.
        virtual std::optional<std::int64_t> msToTick() const = 0;
    };

    virtual ~Scheduler() = default;
    virtual std::unique_ptr<Slot> attach(Timer& timer) = 0;
    // The scheduler's time in milliseconds, counted from a moment of its own.
    virtual std::int64_t now() const = 0;
};

} // namespace wdx
