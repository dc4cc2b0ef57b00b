/*
 * Passes the scheduler's ticks on to onTick, and arms or disarms the slot only when the enabled
 * flag really changes.
 */
#include "toolkit/Timer.h"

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
    if (enabled)
        m_slot->arm(m_periodMs);
    else
        m_slot->disarm();
}

void Timer::tick() {
    // A tick that arrives while disabled is dropped.
    if (m_enabled && onTick)
        onTick();
}

} // namespace wdx
