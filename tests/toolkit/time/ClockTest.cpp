#include "toolkit/time/Clock.h"

#include <QTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

TEST(SystemClock, ReadsTheLocalTimeOfDayInEveryZone) {
    for (const char* zone : {"UTC0", "IST-5:30", "NZST-12NZDT,M9.5.0,M4.1.0/3", "PST8PDT,M3.2.0,M11.1.0"}) {
        SCOPED_TRACE(zone);
        const TimeZone local(zone);
        const double read = SystemClock().secondsSinceMidnight();
        const double qt = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        EXPECT_GE(read, 0.0);
        EXPECT_LT(read, 86400.0);
        EXPECT_LT(apart(read, qt), 1.0);
    }
}

} // namespace
} // namespace wdx
