#include "toolkit/time/Clock.h"

#include <ctime>

namespace wdx {

// The race reseeds four times a step. The C library reads the time zone once
// for localtime_r, where a local time of Qt's reads the environment and the
// zone's file afresh at every call.
double SystemClock::secondsSinceMidnight() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != m_second) {
        tm local{};
        localtime_r(&now.tv_sec, &local);
        m_second = now.tv_sec;
        m_secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    }
    const long milliseconds = now.tv_nsec / 1'000'000;
    return m_secondOfDay + static_cast<double>(milliseconds) / 1000.0;
}

} // namespace wdx
