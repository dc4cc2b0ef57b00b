#pragma once

#include "toolkit/Scheduler.h"

#include <functional>
#include <memory>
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
    int period() const { return m_periodMs; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Called by the scheduler; runs the handler while the timer is enabled.
    void tick();

    std::function<void()> onTick;

private:
    std::string m_name;
    int m_periodMs;
    bool m_enabled = false;
    std::unique_ptr<Scheduler::Slot> m_slot;
};

} // namespace wdx
