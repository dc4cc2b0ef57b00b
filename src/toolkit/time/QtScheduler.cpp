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
    explicit Beat(QtScheduler& scheduler) : m_scheduler(scheduler) {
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

    void join(Timer& timer, std::uint64_t order, int periodMs, std::int64_t now) {
        if (idle()) {
            m_periodMs = periodMs;
            m_dueAt = now + periodMs;
            m_qtTimer.start(periodMs);
        }
        m_timers.push_back({&timer, order, ++m_joins});
    }
    void leave(const Timer& timer) {
        std::erase_if(m_timers, [&](const Member& member) { return member.timer == &timer; });
        if (idle())
            m_qtTimer.stop();
    }

private:
    // A timer on the beat, its order of attaching, and which of its joinings
    // this is.
    struct Member {
        Timer* timer;
        std::uint64_t order;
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
                m_scheduler.tickInMoment(*member.timer, member.order);
        m_scheduler.endMoment();
    }

    QtScheduler& m_scheduler;
    QTimer m_qtTimer;
    std::vector<Member> m_timers;
    std::uint64_t m_joins = 0;
    int m_periodMs = 0;
    std::int64_t m_dueAt = 0;
};

// A timer's place on a beat while it runs; asleep or disarmed, it is on none,
// so nothing of it wakes the process, and woken it ticks a period later (a
// 1 ms watch woken by a tick also in that tick's moment).
class QtSlot final : public Scheduler::Slot {
public:
    QtSlot(QtScheduler& scheduler, Timer& timer, std::uint64_t order)
        : m_scheduler(scheduler), m_timer(timer), m_order(order) {}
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
        if (m_armed && !m_beat) {
            join();
            m_scheduler.woken(*this);
        }
    }
    std::optional<std::int64_t> msToTick() const override {
        if (!m_beat)
            return std::nullopt;
        return std::max<std::int64_t>(0, m_beat->dueAt() - steadyMs());
    }

    Timer& timer() const { return m_timer; }
    std::uint64_t order() const { return m_order; }
    // Every millisecond is a tick of its rhythm, the one now included.
    bool ticksEveryMoment() const { return m_periodMs <= 1; }

private:
    void join() {
        m_beat = &m_scheduler.beatFor(m_periodMs);
        m_beat->join(m_timer, m_order, m_periodMs, steadyMs());
    }
    void leave() {
        m_scheduler.forget(*this);
        if (m_beat)
            std::exchange(m_beat, nullptr)->leave(m_timer);
    }

    QtScheduler& m_scheduler;
    Timer& m_timer;
    std::uint64_t m_order;
    QtScheduler::Beat* m_beat = nullptr;
    bool m_armed = false;
    int m_periodMs = 0;
};

QtScheduler::QtScheduler() = default;
QtScheduler::~QtScheduler() = default;

std::unique_ptr<Scheduler::Slot> QtScheduler::attach(Timer& timer) {
    return std::make_unique<QtSlot>(*this, timer, m_attached++);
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
    return *m_beats.emplace_back(std::make_unique<Beat>(*this));
}

void QtScheduler::tickInMoment(Timer& timer, std::uint64_t order) {
    m_ticking = order;
    timer.tick();
}

// The woken watches tick in the order they were attached, as virtual time
// orders the ticks of one moment; a watch one of them wakes in turn joins them.
void QtScheduler::endMoment() {
    while (!m_woken.empty()) {
        const auto next =
            std::min_element(m_woken.begin(), m_woken.end(),
                             [](const QtSlot* a, const QtSlot* b) { return a->order() < b->order(); });
        QtSlot& slot = **next;
        m_woken.erase(next);
        tickInMoment(slot.timer(), slot.order());
    }
    m_ticking.reset();
}

// Only a tick of a timer made before the watch wakes it into this moment: on
// virtual time a watch whose own tick of this moment has passed waits for the
// next, and a change made outside any tick, as a click, is seen a period on.
void QtScheduler::woken(QtSlot& slot) {
    if (m_ticking && slot.ticksEveryMoment() && slot.order() > *m_ticking &&
        std::find(m_woken.begin(), m_woken.end(), &slot) == m_woken.end())
        m_woken.push_back(&slot);
}

void QtScheduler::forget(const QtSlot& slot) { std::erase(m_woken, &slot); }

} // namespace wdx
