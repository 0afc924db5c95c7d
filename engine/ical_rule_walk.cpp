// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ical_rule_walk.h"

#include "engine/ical_support.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>

using namespace IcalSupport;

namespace IcalRuleWalk {
namespace {

bool has(const short* byPart)
{
    return byPart[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// Seconds from one occurrence of a rule of seconds, minutes or hours to the next.
qint64 unitOf(const icalrecurrencetype& rule)
{
    const qint64 unit = rule.freq == ICAL_HOURLY_RECURRENCE ? 3600 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 1;
    return unit * std::max<short>(rule.interval, 1);
}

// Whether the rule picks days (BYDAY, BYMONTHDAY, ...): each of its steps costs libical a search through the
// days of a week, a month or a year, some ten times a plain step.
bool picksDays(const icalrecurrencetype& rule)
{
    return has(rule.by_day) || has(rule.by_month_day) || has(rule.by_year_day) || has(rule.by_week_no) ||
           has(rule.by_month) || has(rule.by_set_pos);
}
constexpr int kDayPickingCost = 10;
// A rule with a count and no cycle (see Cycle) is not followed from a start further back than this.
constexpr int kMaxYearsCounted = 200;

// A time of the file's frame (its zone, UTC, or floating) moved by seconds, its fields read as they stand.
icaltimetype shifted(icaltimetype t, qint64 seconds)
{
    const qint64 total = fieldSeconds(t) + seconds;
    const qint64 days = total >= 0 ? total / 86'400 : -((-total + 86'399) / 86'400);
    const qint64 rest = total - days * 86'400;
    const QDate date = QDate::fromJulianDay(days);
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

// The occurrences of a rule as another program counts them, found without walking from a start long ago where
// that can be avoided: a rule without a count starts anew near the moment looked for (libical's own jump for
// rules of days and longer, a start a whole number of periods later for shorter ones).
class RuleWalk
{
public:
    RuleWalk(const icalrecurrencetype& rule, icaltimetype start, int& budget)
        : m_rule(rule), m_start(start), m_budget(budget), m_cost(picksDays(rule) ? kDayPickingCost : 1)
    {
    }

    // Starts at the first occurrence not before `from` (a time of the start's frame) when the rule allows a jump,
    // at the start otherwise.
    bool startNear(icaltimetype from)
    {
        if (m_rule.count > 0 || fieldSeconds(from) <= fieldSeconds(m_start)) {
            m_it.reset(icalrecur_iterator_new(m_rule, m_start));
            return bool(m_it);
        }
        // The calendar repeats itself every 400 years to the weekday: a start whole such cycles (times the
        // interval) later has the very same occurrences from there on, and libical does not search from year 1.
        const int cycle = 400 * std::max<short>(m_rule.interval, 1);
        m_start.year += (from.year - m_start.year) / cycle * cycle;
        m_it.reset(icalrecur_iterator_new(m_rule, m_start));
        if (!m_it || fieldSeconds(from) <= fieldSeconds(m_start))
            return bool(m_it);
        if (m_rule.freq >= ICAL_DAILY_RECURRENCE) {
            icalrecur_iterator_set_start(m_it.get(), from);
            return true;
        }
        const qint64 period = unitOf(m_rule);
        const qint64 periods = (fieldSeconds(from) - fieldSeconds(m_start)) / period;
        m_it.reset(icalrecur_iterator_new(m_rule, shifted(m_start, periods * period)));
        return bool(m_it);
    }

    // The next occurrence; a null time at the rule's end or when the steps allowed are spent (then `spent`).
    icaltimetype next()
    {
        if (!m_it || m_steps >= kMaxSteps || m_budget <= 0) {
            m_spent = m_it != nullptr;
            return icaltime_null_time();
        }
        ++m_steps;
        m_budget -= m_cost;
        return icalrecur_iterator_next(m_it.get());
    }
    bool spent() const { return m_spent; }

private:
    icalrecurrencetype m_rule;
    icaltimetype m_start;
    int& m_budget;
    int m_cost; // of one step, in the budget's units
    Iterator m_it;
    int m_steps = 0;
    bool m_spent = false;
};

// A rule whose occurrences repeat cycle after cycle in the start's frame (the same times of the same days, shifted
// by a whole number of seconds, or of months with the day and time kept): every cycle counted from the start holds
// the same number of occurrences. A rule with a count then need not be walked from its start: the occurrences of
// the whole cycles before a moment are their number times that, and a walk can start that many cycles later with
// the count lowered by as many. libical's own occurrences are used for the one cycle it counts.
struct Cycle
{
    bool inMonths = false; // the length is in months, else in seconds
    qint64 length = 0;
    qint64 occurrences = 0; // of one cycle
};

// Occurrences of one cycle beyond this are not counted: such a rule is walked as before.
constexpr int kMaxCountedPerCycle = 250;
constexpr int kLastYear = 9999;

icaltimetype afterCycles(icaltimetype start, const Cycle& cycle, qint64 cycles)
{
    if (!cycle.inMonths)
        return shifted(start, cycles * cycle.length);
    const qint64 month = qint64{start.year} * 12 + (start.month - 1) + cycles * cycle.length;
    start.year = static_cast<int>(month / 12);
    start.month = static_cast<int>(month % 12) + 1;
    return start;
}

// The whole cycles from `start` that have begun by `at` (none when `at` is before it).
qint64 cyclesBegunBy(const icaltimetype& start, const Cycle& cycle, const icaltimetype& at)
{
    if (!cycle.inMonths)
        return std::max<qint64>(0, (fieldSeconds(at) - fieldSeconds(start)) / cycle.length);
    const auto inMonth = [](const icaltimetype& t) { return ((t.day * 24 + t.hour) * 60 + t.minute) * 60 + t.second; };
    const qint64 months = (qint64{at.year} * 12 + at.month) - (qint64{start.year} * 12 + start.month) -
                          (inMonth(at) < inMonth(start) ? 1 : 0);
    return std::max<qint64>(0, months / cycle.length);
}

// The cycle of a walkable rule, when its occurrences repeat in one: rules of seconds, minutes and hours (what they
// pick lies within one period), of days (picking weekdays: a cycle of whole weeks), of weeks, and of months on days
// every month has, none picked by weekday.
std::optional<Cycle> cycleShape(const icalrecurrencetype& rule, const icaltimetype& start)
{
    const qint64 interval = std::max<short>(rule.interval, 1);
    constexpr qint64 kDay = 86'400;
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
    case ICAL_MINUTELY_RECURRENCE:
    case ICAL_HOURLY_RECURRENCE:
        return Cycle{false, unitOf(rule), 0};
    case ICAL_DAILY_RECURRENCE:
        return Cycle{false, (has(rule.by_day) ? std::lcm(interval, qint64{7}) : interval) * kDay, 0};
    case ICAL_WEEKLY_RECURRENCE:
        return Cycle{false, 7 * interval * kDay, 0};
    case ICAL_MONTHLY_RECURRENCE:
        if (has(rule.by_day) || has(rule.by_set_pos) || start.day > 28)
            return std::nullopt;
        for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (rule.by_month_day[i] < 1 || rule.by_month_day[i] > 28)
                return std::nullopt;
        }
        return Cycle{true, interval, 0};
    default:
        return std::nullopt;
    }
}

// The cycle of a rule, its occurrences counted by walking its first cycle; none when the rule has no cycle, or none
// or too many occurrences in one.
std::optional<Cycle> countedCycle(icalrecurrencetype rule, const icaltimetype& start, int& budget)
{
    std::optional<Cycle> cycle = cycleShape(rule, start);
    if (!cycle)
        return std::nullopt;
    rule.count = 0;
    const qint64 end = fieldSeconds(afterCycles(start, *cycle, 1));
    RuleWalk first(rule, start, budget);
    first.startNear(start);
    for (;;) {
        const icaltimetype t = first.next();
        if (icaltime_is_null_time(t) || fieldSeconds(t) >= end)
            break;
        if (++cycle->occurrences > kMaxCountedPerCycle)
            return std::nullopt;
    }
    if (first.spent() || cycle->occurrences == 0)
        return std::nullopt;
    return cycle;
}

// The moment `now` as a time of the frame of `start` (its zone, UTC, or the local wall clock when floating).
icaltimetype inFrameOf(const icaltimetype& start, const QDateTime& now, const QTimeZone& local)
{
    if (start.zone) {
        const icaltimetype utc = icalUtc(now);
        return start.zone == icaltimezone_get_utc_timezone()
                   ? utc
                   : icaltime_convert_to_zone(utc, const_cast<icaltimezone*>(start.zone));
    }
    const QDateTime wall = now.toTimeZone(local);
    icaltimetype t = icalLocal(wall.date(), start.is_date ? 0 : wall.time().msecsSinceStartOfDay(), nullptr);
    t.is_date = start.is_date;
    return t;
}

} // namespace

// Whether some month of the rule has some day of its BYMONTHDAY (not the 30th of February, nor the 31st of April).
bool someMonthHasTheDay(const icalrecurrencetype& rule)
{
    if (!has(rule.by_month_day))
        return true;
    constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        bool inRule = !has(rule.by_month);
        for (int i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            inRule = inRule || rule.by_month[i] == m;
        for (int i = 0; inRule && i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (std::abs(rule.by_month_day[i]) <= kLongest[m - 1])
                return true;
        }
    }
    return false;
}

// Whether libical finds each occurrence, the first one too, in a few steps of its own. A rule that may match no day
// at all (the 30th of February, the 7th Monday of a month) makes it search for centuries, and so does a filter by
// day or longer on a rule of seconds, minutes or hours, for every occurrence: such rules are not walked. A filter by
// month on a weekly or monthly rule, and more than one kind of day in a rule, are rare enough to be refused too.
bool walkable(const icalrecurrencetype& rule)
{
    const bool days = picksDays(rule);
    const int dayKinds = int(has(rule.by_month_day)) + int(has(rule.by_year_day)) + int(has(rule.by_week_no));
    if (dayKinds > 1 || !someMonthHasTheDay(rule))
        return false;
    // A position in a set that may be small: only the first four and the last four of a month's or a year's days.
    for (int i = 0; i < ICAL_BY_SETPOS_SIZE && rule.by_set_pos[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (std::abs(rule.by_set_pos[i]) > 4 || dayKinds > 0 ||
            (rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE))
            return false;
    }
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return !days && !has(rule.by_hour) && !has(rule.by_minute) && !has(rule.by_second);
    case ICAL_MINUTELY_RECURRENCE: // seconds are spread over each minute
        return !days && !has(rule.by_hour) && !has(rule.by_minute);
    case ICAL_HOURLY_RECURRENCE: // minutes and seconds are spread over each hour
        return !days && !has(rule.by_hour);
    case ICAL_DAILY_RECURRENCE: // only weekdays are picked
        if (dayKinds > 0 || has(rule.by_month))
            return false;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
                return false;
        }
        return true;
    case ICAL_WEEKLY_RECURRENCE:
    case ICAL_MONTHLY_RECURRENCE:
        return !has(rule.by_month) && !has(rule.by_year_day) && !has(rule.by_week_no) &&
               (rule.freq == ICAL_MONTHLY_RECURRENCE || !has(rule.by_month_day));
    case ICAL_YEARLY_RECURRENCE:
        return true;
    default:
        return false;
    }
}

Occurrences walk(icalcomponent* ev, icaltimetype start, const QTimeZone& local, qint64 offset, const QDateTime& now,
                 bool toEnd, int& budget)
{
    Occurrences out;
    icalrecurrencetype rule = icalproperty_get_rrule(icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY));
    const icaltimetype threshold = inFrameOf(start, now.addSecs(-offset), local);
    if (!walkable(rule))
        return out;
    // A count is counted from the start: without a cycle to count whole, a rule with one that starts centuries ago
    // would be walked all the way.
    const std::optional<Cycle> cycle = rule.count > 0 ? countedCycle(rule, start, budget) : std::nullopt;
    if (rule.count > 0 && !cycle && start.year < threshold.year - kMaxYearsCounted)
        return out;
    out.walked = true;
    // How far before the moment looked for a walk starts: wall-clock times of one frame misorder real moments by at
    // most the hour a change of daylight saving time repeats; a rule of days starts a day or two early.
    const qint64 margin =
        rule.freq >= ICAL_DAILY_RECURRENCE ? 2 * 86'400 : std::min<qint64>(2 * 3600, 100 * unitOf(rule));
    // A rule with a count and a cycle starts the given number of whole cycles later, with as many occurrences fewer
    // to come; at least the last one is left to walk.
    const auto laterBy = [&](qint64 cycles, icaltimetype& from) {
        icalrecurrencetype later = rule;
        cycles = std::min(cycles, (rule.count - 1) / cycle->occurrences);
        later.count = static_cast<int>(rule.count - cycles * cycle->occurrences);
        from = afterCycles(start, *cycle, cycles);
        return later;
    };
    const bool finite = rule.count > 0 || !icaltime_is_null_time(rule.until);
    icaltimetype last = icaltime_null_time();
    // Steps to the end of the walk; true when the rule ended, false when the steps were spent first.
    const auto walkOn = [&last](RuleWalk& w, const std::function<bool(const icaltimetype&)>& found) {
        for (;;) {
            const icaltimetype t = w.next();
            if (icaltime_is_null_time(t))
                return !w.spent();
            last = t;
            if (found(t))
                return false;
        }
    };
    icaltimetype nowStart = start;
    const icalrecurrencetype nowRule =
        cycle ? laterBy(cyclesBegunBy(start, *cycle, shifted(threshold, -margin)), nowStart) : rule;
    RuleWalk toNow(nowRule, nowStart, budget);
    toNow.startNear(shifted(threshold, -margin));
    out.ended = walkOn(toNow, [&](const icaltimetype& t) {
        // Only moments near the threshold are worth the exact local reading.
        if (fieldSeconds(t) < fieldSeconds(threshold) - margin || toLocal(t, local).addSecs(offset) < now)
            return false;
        out.due = toLocal(t, local).addSecs(offset);
        return true;
    });
    const auto never = [](const icaltimetype&) { return false; };
    if (toEnd && finite && out.due) {
        // On to the end; a rule that ends at a moment far ahead starts anew near it (a count with a cycle, at the
        // start of its last cycle).
        icaltimetype until = rule.until;
        if (start.zone && until.zone && until.zone != start.zone)
            until = icaltime_convert_to_zone(until, const_cast<icaltimezone*>(start.zone));
        if (cycle) {
            // An end past the year 9999 is left unknown.
            const qint64 years = kLastYear - start.year;
            const qint64 lastCycles = (rule.count - 1) / cycle->occurrences;
            if (lastCycles <= (cycle->inMonths ? years * 12 : years * 365 * 86'400) / cycle->length) {
                icaltimetype endStart = start;
                const icalrecurrencetype endRule = laterBy(lastCycles, endStart);
                RuleWalk nearEnd(endRule, endStart, budget);
                nearEnd.startNear(endStart);
                out.ended = walkOn(nearEnd, never);
            }
        } else if (rule.count == 0 && fieldSeconds(until) - margin > fieldSeconds(last)) {
            RuleWalk nearEnd(rule, start, budget);
            nearEnd.startNear(shifted(until, -margin));
            out.ended = walkOn(nearEnd, never);
        } else {
            out.ended = walkOn(toNow, never);
        }
    }
    if (!icaltime_is_null_time(last))
        out.last = toLocal(last, local).addSecs(offset);
    return out;
}

} // namespace IcalRuleWalk
