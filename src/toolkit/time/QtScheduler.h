#pragma once

#include "toolkit/time/Scheduler.h"

#include <memory>
#include <vector>

namespace wdx {

// Timers on Qt's event loop, with precise timing so that the 200 ms steps keep
// their rhythm. Timers of one rhythm, started in the same millisecond with the
// same period, as the four race steps are, share one Qt timer: each wake-up of
// the machine costs far more than the ticks it delivers, so a moment's ticks
// come in one. They tick in the order they were started, as Qt's own timers
// that fall due together do. The scheduler outlives every timer attached to it.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;

    std::unique_ptr<Slot> attach(Timer& timer) override;
    std::int64_t now() const override;

    class Beat;

private:
    friend class QtSlot;
    Beat& beatFor(int periodMs);

    std::vector<std::unique_ptr<Beat>> m_beats;
};

} // namespace wdx
