#pragma once

#include "toolkit/time/Scheduler.h"
#include "toolkit/time/Watch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wdx {

// A timer with a period in milliseconds. A disabled timer does not tick; enabling
// a disabled one starts a fresh period, enabling an enabled one changes nothing.
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int periodMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return m_name; }
    int periodMs() const { return m_periodMs; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Starts the timer afresh, enabled, with another period, as a timer made
    // now would start; its handler may restart it.
    void restart(int periodMs);
    // The milliseconds until the next tick; none while the timer is stopped or,
    // as a watch, asleep.
    std::optional<std::int64_t> msToTick() const { return m_enabled ? m_slot->msToTick() : std::nullopt; }

    // Makes the timer a watch of the control, of its place only or of all its
    // state: it then ticks only while something it watches has changed since
    // its last tick, or since it was enabled, and otherwise sleeps. A watch
    // whose handler depends on nothing but what it watches (and writes)
    // behaves exactly as a timer that ticks every period, without waking the
    // machine for ticks that would find nothing new. Given news, it sleeps
    // through any change that leaves the control in a state its handler would
    // not act on, which it must then leave as unchanged as a tick on an
    // unchanged state does.
    // The watched thing is a control, which keeps its watchers and says what
    // it takes as news; the timer needs to know no more of it than that.
    template <class Watched>
    void watch(Watched& control, Watch what = Watch::Everything, typename Watched::News news = nullptr) {
        control.addWatcher(*this, what, news);
        m_watching = true;
    }
    // Ticks every period again, watched controls or not.
    void stopWatching();
    // Called by a watched control whose state has changed.
    void noticeChange();

    // Called by the scheduler; runs the handler while the timer is enabled.
    void tick();

    std::function<void()> onTick;
    // Told after every tick and whenever the timer stops, so that whoever waits
    // for its next tick learns that it has come, or will not.
    std::function<void()> onSettle;

private:
    std::string m_name;
    int m_periodMs;
    bool m_enabled = false;
    bool m_watching = false;
    bool m_changed = false; // since the watch's last tick
    std::unique_ptr<Scheduler::Slot> m_slot;
};

} // namespace wdx
