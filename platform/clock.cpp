#include "platform/clock.h"

#include <QDateTime>

LocalTime RealClock::now() const
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date(), t.time().msecsSinceStartOfDay()};
}

RealClock& RealClock::instance()
{
    static RealClock clock;
    return clock;
}
