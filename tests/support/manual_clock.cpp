#include "tests/support/manual_clock.h"

void ManualClock::advance(qint64 msecs)
{
    constexpr qint64 day = 86'400'000;
    qint64 total = m_now.msecs + msecs;
    qint64 days = total / day;
    total %= day;
    if (total < 0) {
        total += day;
        --days;
    }
    m_now = {m_now.date.addDays(days), static_cast<int>(total)};
}
