#include "toolkit/time/Timer.h"

namespace wdx {

Timer::Timer(Scheduler& scheduler, std::string name, int periodMs, bool enabled)
    : m_name(std::move(name)), m_periodMs(periodMs), m_slot(scheduler.attach(*this)) {
    setEnabled(enabled);
}

Timer::~Timer() { m_slot->disarm(); }

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        // A fresh start is news to a watch: its first tick must look.
        m_changed = true;
        m_slot->arm(m_periodMs);
    } else {
        m_slot->disarm();
        if (onSettle)
            onSettle();
    }
}

void Timer::restart(int periodMs) {
    m_periodMs = periodMs;
    m_enabled = true;
    m_changed = true;
    m_slot->arm(periodMs);
}

void Timer::stopWatching() {
    m_watching = false;
    m_slot->wake();
}

void Timer::noticeChange() {
    if (!m_watching || !m_enabled || m_changed)
        return;
    m_changed = true;
    m_slot->wake();
}

// A watch's handler may itself change what it watches, as the finish watch
// does when it puts a runner back on the line; then it looks once more.
void Timer::tick() {
    if (!m_enabled)
        return;
    m_changed = false;
    if (onTick)
        onTick();
    if (m_watching && m_enabled && !m_changed)
        m_slot->sleep();
    if (onSettle)
        onSettle();
}

} // namespace wdx
