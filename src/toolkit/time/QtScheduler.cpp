#include "toolkit/time/QtScheduler.h"

#include "toolkit/time/Timer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace wdx {
namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// One Qt timer and the timers that tick on it. It keeps when its next tick is
// due, as Qt's precise timers keep to their beat: asking Qt would walk every
// timer of the thread for each change of a moment. A beat whose last timer
// left stops and waits to be taken up again; it is never deleted before the
// scheduler, so a tick may stop every timer of its own beat.
class QtScheduler::Beat {
public:
    Beat() {
        m_qtTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_qtTimer, &QTimer::timeout, [this] { beat(); });
    }

    bool idle() const { return m_timers.empty(); }
    // Takes up a timer whose first tick is due a period from now: a running
    // beat only when that is also its own next tick.
    bool takes(int periodMs, std::int64_t now) const {
        return !idle() && m_periodMs == periodMs && m_dueAt == now + periodMs;
    }
    std::int64_t dueAt() const { return m_dueAt; }

    void join(Timer& timer, int periodMs, std::int64_t now) {
        if (idle()) {
            m_periodMs = periodMs;
            m_dueAt = now + periodMs;
            m_qtTimer.start(periodMs);
        }
        m_timers.push_back({&timer, ++m_joins});
    }
    void leave(const Timer& timer) {
        std::erase_if(m_timers, [&](const Member& member) { return member.timer == &timer; });
        if (idle())
            m_qtTimer.stop();
    }

private:
    // A timer on the beat, and which of its joinings this is.
    struct Member {
        Timer* timer;
        std::uint64_t join;
        bool operator==(const Member&) const = default;
    };

    // Qt's own rule: the next tick a period on, or a period from now for a tick
    // so late that it missed the next one. The timers are ticked as they stood
    // when the beat came: one that a tick stops is not ticked after it, and one
    // that a tick starts, or stops and starts again, waits a period for its own.
    void beat() {
        m_dueAt += m_periodMs;
        if (const std::int64_t now = steadyMs(); m_dueAt < now)
            m_dueAt = now + m_periodMs;
        const std::vector<Member> due = m_timers;
        for (const Member& member : due)
            if (std::find(m_timers.begin(), m_timers.end(), member) != m_timers.end())
                member.timer->tick();
    }

    QTimer m_qtTimer;
    std::vector<Member> m_timers;
    std::uint64_t m_joins = 0;
    int m_periodMs = 0;
    std::int64_t m_dueAt = 0;
};

// A timer's place on a beat while it runs; asleep or disarmed, it is on none,
// so nothing of it wakes the process, and woken it ticks a period later.
class QtSlot final : public Scheduler::Slot {
public:
    QtSlot(QtScheduler& scheduler, Timer& timer) : m_scheduler(scheduler), m_timer(timer) {}
    ~QtSlot() override { leave(); }
    QtSlot(const QtSlot&) = delete;
    QtSlot& operator=(const QtSlot&) = delete;

    void arm(int periodMs) override {
        leave();
        m_armed = true;
        m_periodMs = periodMs;
        join();
    }
    void disarm() override {
        m_armed = false;
        leave();
    }
    void sleep() override { leave(); }
    void wake() override {
        if (m_armed && !m_beat)
            join();
    }
    std::optional<std::int64_t> msToTick() const override {
        if (!m_beat)
            return std::nullopt;
        return std::max<std::int64_t>(0, m_beat->dueAt() - steadyMs());
    }

private:
    void join() {
        m_beat = &m_scheduler.beatFor(m_periodMs);
        m_beat->join(m_timer, m_periodMs, steadyMs());
    }
    void leave() {
        if (m_beat)
            std::exchange(m_beat, nullptr)->leave(m_timer);
    }

    QtScheduler& m_scheduler;
    Timer& m_timer;
    QtScheduler::Beat* m_beat = nullptr;
    bool m_armed = false;
    int m_periodMs = 0;
};

QtScheduler::QtScheduler() = default;
QtScheduler::~QtScheduler() = default;

std::unique_ptr<Scheduler::Slot> QtScheduler::attach(Timer& timer) {
    return std::make_unique<QtSlot>(*this, timer);
}

std::int64_t QtScheduler::now() const { return steadyMs(); }

// The running beat a timer started now would keep to, else an idle one, else a
// new one.
QtScheduler::Beat& QtScheduler::beatFor(int periodMs) {
    const std::int64_t now = steadyMs();
    Beat* idle = nullptr;
    for (const auto& beat : m_beats) {
        if (beat->takes(periodMs, now))
            return *beat;
        if (!idle && beat->idle())
            idle = beat.get();
    }
    if (idle)
        return *idle;
    return *m_beats.emplace_back(std::make_unique<Beat>());
}

} // namespace wdx
