#include "toolkit/time/Clock.h"

#include <QTime>

namespace wdx {

double SystemClock::secondsSinceMidnight() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace wdx
