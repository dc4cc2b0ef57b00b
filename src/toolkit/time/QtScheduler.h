#pragma once

#include "toolkit/time/Scheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wdx {

class QtSlot;

// Timers on Qt's event loop, with precise timing so that the 200 ms steps keep
// their rhythm. Timers of one rhythm, started in the same millisecond with the
// same period, as the four race steps are, share one Qt timer: each wake-up of
// the machine costs far more than the ticks it delivers, so a moment's ticks
// come in one. They tick in the order they were started, as Qt's own timers
// that fall due together do. A 1 ms watch woken by the tick of a timer made
// before it ticks in that same moment, after the moment's own ticks, as on
// virtual time: so the window paints once what both left, never a runner past
// the finish line and a millisecond later the same runner put back on it. The
// scheduler outlives every timer attached to it.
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
    // A moment's ticks: each timer of a beat, then the watches woken in it.
    void tickInMoment(Timer& timer, std::uint64_t order);
    void endMoment();
    void woken(QtSlot& slot);
    void forget(const QtSlot& slot);

    std::vector<std::unique_ptr<Beat>> m_beats;
    std::uint64_t m_attached = 0;
    // While a beat ticks: the order of the timer ticking, and the watches
    // woken by it that tick in the same moment.
    std::optional<std::uint64_t> m_ticking;
    std::vector<QtSlot*> m_woken;
};

} // namespace wdx
