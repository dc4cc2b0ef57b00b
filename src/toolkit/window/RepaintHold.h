#pragma once

#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

namespace wdx {

class Scheduler;
class Timer;

// Holds a window's changed areas for a tick of the window's own timers that
// comes within one display frame, so that beats that fall that close together,
// such as a runner's new frame and its next step, are painted at once. Only
// the screen waits, never longer than a frame; the timers tick as they always
// do. Timers that beat faster than a frame are not waited for: their ticks
// would hold every paint for a whole frame.
class RepaintHold {
public:
    // One frame of a 60 Hz display.
    static constexpr int kFrameMs = 16;

    RepaintHold(Scheduler& scheduler, std::function<void(const QRect&)> repaint);

    // A timer whose ticks the window's changes come from.
    void waitFor(Timer& timer);
    // An area (of the client area, in its pixels) whose looks changed.
    void add(const QRect& area);
    // Asks at once for the repaint of every area still held.
    void flush();

private:
    bool waitsAt(std::int64_t now);
    void settle(std::int64_t now);
    bool tickWithinFrame(std::int64_t now) const;

    Scheduler& m_scheduler;
    std::function<void(const QRect&)> m_repaint;
    std::vector<const Timer*> m_timers;
    QRegion m_held;
    std::int64_t m_heldSince = 0;
    // The changes of one moment ask alike: the answer is kept for that moment.
    std::int64_t m_askedAt = -1;
    bool m_waiting = false;
};

} // namespace wdx
