#include "toolkit/time/QtScheduler.h"

#include "toolkit/time/Timer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace wdx {
namespace {

class QtSlot final : public Scheduler::Slot {
public:
    explicit QtSlot(Timer& timer) {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [&timer] { timer.tick(); });
    }
    void arm(int periodMs) override {
        m_armed = true;
        m_timer.start(periodMs);
    }
    void disarm() override {
        m_armed = false;
        m_timer.stop();
    }
    // Asleep, the Qt timer is stopped, so nothing wakes the process; woken, its
    // next tick comes one period later.
    void sleep() override { m_timer.stop(); }
    void wake() override {
        if (m_armed && !m_timer.isActive())
            m_timer.start();
    }
    std::optional<std::int64_t> msToTick() const override {
        if (!m_armed || !m_timer.isActive())
            return std::nullopt;
        return std::max(0, m_timer.remainingTime());
    }

private:
    QTimer m_timer;
    bool m_armed = false;
};

} // namespace

std::unique_ptr<Scheduler::Slot> QtScheduler::attach(Timer& timer) { return std::make_unique<QtSlot>(timer); }

std::int64_t QtScheduler::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace wdx
