#include "toolkit/window/RepaintHold.h"

#include "toolkit/time/Scheduler.h"
#include "toolkit/time/Timer.h"

#include <utility>

namespace wdx {

RepaintHold::RepaintHold(Scheduler& scheduler, std::function<void(const QRect&)> repaint)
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

// Most changes wait for nothing: they go to the repaint as they come, with no
// region to build, as every runner's step does when no frame falls near it.
void RepaintHold::add(const QRect& area) {
    const std::int64_t now = m_scheduler.now();
    if (m_held.isEmpty()) {
        m_heldSince = now;
        if (!waitsAt(now)) {
            m_repaint(area);
            return;
        }
    }
    m_held += area;
    settle(now);
}

void RepaintHold::flush() {
    for (const QRect& area : std::exchange(m_held, QRegion()))
        m_repaint(area);
}

bool RepaintHold::waitsAt(std::int64_t now) {
    if (now != m_askedAt) {
        m_askedAt = now;
        m_waiting = tickWithinFrame(now);
    }
    return m_waiting;
}

void RepaintHold::settle(std::int64_t now) {
    if (!waitsAt(now))
        flush();
}

// A tick due now and not yet delivered is waited for too: Qt's timers keep
// time finer than a millisecond, and one due in this millisecond may come
// after the paint that the changes before it asked for.
bool RepaintHold::tickWithinFrame(std::int64_t now) const {
    const std::int64_t deadline = m_heldSince + kFrameMs;
    for (const Timer* timer : m_timers) {
        if (timer->periodMs() <= kFrameMs)
            continue;
        if (const auto ms = timer->msToTick(); ms && now + *ms <= deadline)
            return true;
    }
    return false;
}

} // namespace wdx
