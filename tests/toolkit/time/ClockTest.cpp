#include "toolkit/time/Clock.h"

#include <QTime>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

namespace wdx {
namespace {

// Sets the time zone for a test and gives the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

// Seconds from one reading to another, across midnight too.
double apart(double a, double b) {
    const double gap = std::fabs(a - b);
    return std::min(gap, 86400.0 - gap);
}

double qtSecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// To the millisecond, between two readings of Qt's, for a while of readings
// that mostly fall in a second already read.
TEST(SystemClock, ReadsTheLocalTimeOfDayInEveryZone) {
    constexpr double kMillisecond = 0.001;
    for (const char* zone : {"UTC0", "IST-5:30", "NZST-12NZDT,M9.5.0,M4.1.0/3", "PST8PDT,M3.2.0,M11.1.0"}) {
        SCOPED_TRACE(zone);
        const TimeZone local(zone);
        const SystemClock clock;
        for (int reading = 0; reading < 20; ++reading) {
            const double before = qtSecondsSinceMidnight();
            const double read = clock.secondsSinceMidnight();
            const double after = qtSecondsSinceMidnight();
            EXPECT_GE(read, 0.0);
            EXPECT_LT(read, 86400.0);
            const double between = apart(before, after) + kMillisecond / 2;
            EXPECT_LE(apart(read, before), between) << read << " read between " << before << " and " << after;
            EXPECT_LE(apart(read, after), between) << read << " read between " << before << " and " << after;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
}

} // namespace
} // namespace wdx
