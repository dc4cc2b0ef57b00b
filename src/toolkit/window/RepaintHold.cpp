#include "toolkit/window/RepaintHold.h"

#include "toolkit/time/Scheduler.h"
#include "toolkit/time/Timer.h"

#include <utility>

namespace wdx {

RepaintHold::RepaintHold(Scheduler& scheduler, std::function<void(const QRegion&)> repaint)
    : m_scheduler(scheduler), m_repaint(std::move(repaint)) {}

// A tick that comes, or a timer that stops, may be what the held areas wait for.
void RepaintHold::waitFor(Timer& timer) {
    m_timers.push_back(&timer);
    timer.onSettle = [this] {
        if (!m_held.isEmpty()) {
            m_askedAt = -1;
            settle(m_scheduler.now());
        }
    };
}

void RepaintHold::add(const QRect& area) {
    const std::int64_t now = m_scheduler.now();
    if (m_held.isEmpty())
        m_heldSince = now;
    m_held += area;
    settle(now);
}

void RepaintHold::flush() {
    if (m_held.isEmpty())
        return;
    m_repaint(std::exchange(m_held, QRegion()));
}

void RepaintHold::settle(std::int64_t now) {
    if (now != m_askedAt) {
        m_askedAt = now;
        m_waiting = tickWithinFrame(now);
    }
    if (!m_waiting)
        flush();
}

// A tick due now and not yet delivered belongs to this moment, whose changes
// go to one paint anyway; only a later one is worth the wait.
bool RepaintHold::tickWithinFrame(std::int64_t now) const {
    const std::int64_t deadline = m_heldSince + kFrameMs;
    for (const Timer* timer : m_timers) {
        if (timer->periodMs() <= kFrameMs)
            continue;
        if (const auto ms = timer->msToTick(); ms && *ms > 0 && now + *ms <= deadline)
            return true;
    }
    return false;
}

} // namespace wdx
