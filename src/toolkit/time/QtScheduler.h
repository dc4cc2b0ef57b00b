#pragma once

#include "toolkit/time/Scheduler.h"

namespace wdx {

// Timers on Qt's event loop, with precise timing so that the 200 ms steps keep
// their rhythm.
class QtScheduler final : public Scheduler {
public:
    std::unique_ptr<Slot> attach(Timer& timer) override;
    std::int64_t now() const override;
};

} // namespace wdx
