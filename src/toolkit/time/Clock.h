#pragma once

#include <ctime>

namespace wdx {

// The time of day, as the game reseeds its generator from it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

// The wall clock of the machine.
class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() const override;

private:
    // The local time of the last second read: the race reads the clock four
    // times in one step, all in the same second as a rule.
    mutable std::time_t m_second = -1;
    mutable double m_secondOfDay = 0;
};

} // namespace wdx
