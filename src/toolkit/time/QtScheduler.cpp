#include "toolkit/time/QtScheduler.h"

#include "toolkit/time/Timer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace wdx {
namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Keeps when its next tick is due, as Qt's precise timers keep to their beat:
// asking Qt would walk every timer of the thread for each change of a moment.
class QtSlot final : public Scheduler::Slot {
public:
    explicit QtSlot(Timer& timer) {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &timer] {
            // Qt's own rule: the next tick a period on, or a period from now
            // for a tick so late that it missed the next one.
            m_dueAt += m_periodMs;
            if (const std::int64_t now = steadyMs(); m_dueAt < now)
                m_dueAt = now + m_periodMs;
            timer.tick();
        });
    }
    void arm(int periodMs) override {
        m_armed = true;
        m_periodMs = periodMs;
        m_timer.start(periodMs);
        m_dueAt = steadyMs() + periodMs;
    }
    void disarm() override {
        m_armed = false;
        m_timer.stop();
    }
    // Asleep, the Qt timer is stopped, so nothing wakes the process; woken, its
    // next tick comes one period later.
    void sleep() override { m_timer.stop(); }
    void wake() override {
        if (m_armed && !m_timer.isActive()) {
            m_timer.start();
            m_dueAt = steadyMs() + m_periodMs;
        }
    }
    std::optional<std::int64_t> msToTick() const override {
        if (!m_armed || !m_timer.isActive())
            return std::nullopt;
        return std::max<std::int64_t>(0, m_dueAt - steadyMs());
    }

private:
    QTimer m_timer;
    bool m_armed = false;
    int m_periodMs = 0;
    std::int64_t m_dueAt = 0;
};

} // namespace

std::unique_ptr<Scheduler::Slot> QtScheduler::attach(Timer& timer) { return std::make_unique<QtSlot>(timer); }

std::int64_t QtScheduler::now() const { return steadyMs(); }

} // namespace wdx
