#pragma once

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
};

} // namespace wdx
