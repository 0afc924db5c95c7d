// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ical_export.h"

#include "engine/event_origin.h"
#include "engine/ical_support.h"
#include "engine/recurrence.h"

#include <QUrl>

#include <limits>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace IcalSupport;
using ICalendar::Context;

namespace IcalExport {
namespace {

const char* const kProductId = "-//Nudgel//Nudgel events//EN";

void addText(icalcomponent* c, const QString& name, const QString& value)
{
    // libical escapes line breaks and backslashes of an X- value; typed as TEXT, a comma would split it.
    icalproperty* p = icalproperty_new_x(utf8(value).constData());
    icalproperty_set_x_name(p, utf8(name).constData());
    icalcomponent_add_property(c, p);
}

bool repeats(const EventRecord& r)
{
    const Period p = periodOf(r);
    return r.flag(EvField::EvRec) && (p.months != 0 || p.minutes != 0);
}

bool lastDayOfMonth(QDate date)
{
    return date.day() == date.daysInMonth();
}

void clearByParts(icalrecurrencetype& rule)
{
    icalrecurrencetype_clear(&rule);
}

struct RuleOut
{
    std::optional<icalrecurrencetype> rule;
    QString caveat; // what other programs show differently; empty when they show the same occurrences
};

// Whether the zone's clock skips this time of day on some day of the coming years (the start of daylight saving
// time): an event repeating by days or months at it comes at the gap's end here, while other programs place it
// after the gap.
bool skippedSomeDay(int msecs, const QTimeZone& zone, const QDateTime& from)
{
    constexpr int kMsPerDay = 86'400'000;
    for (const QTimeZone::OffsetData& t : zone.transitions(from, from.addYears(3))) {
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        const int jump = t.offsetFromUtc - before;
        // The wall clock before the change reads atUtc + before; it then jumps ahead by `jump`.
        const int gapStart = t.atUtc.addSecs(before).time().msecsSinceStartOfDay();
        if (jump > 0 && (msecs - gapStart + kMsPerDay) % kMsPerDay < jump * 1000)
            return true;
    }
    return false;
}

RuleOut ruleOf(const EventRecord& r, const Context& context)
{
    RuleOut out;
    if (!repeats(r))
        return out;
    const Period p = periodOf(r);
    if (p.months < 0 || p.minutes < 0 || (p.months != 0 && p.minutes != 0)) {
        out.caveat = u"a period of months with days, hours or minutes: other programs show the first occurrence only"_s;
        return out;
    }
    icalrecurrencetype rule;
    clearByParts(rule);
    const QDate date = r.date(EvField::EvDate);
    if (p.months != 0) {
        rule.freq = ICAL_MONTHLY_RECURRENCE;
        rule.interval = static_cast<short>(std::min(p.months, 32767));
        if (date.day() > 28) {
            // Here a day past the 28th sticks to the shortest month it has met; other programs keep returning to
            // the month's end, or to the same day where the month has it.
            if (lastDayOfMonth(date)) {
                rule.by_month_day[0] = -1;
                rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
                out.caveat = u"other programs show the last day of every month; here the day stays at the "
                             "shortest month's end once it has been reached"_s;
            } else {
                out.caveat = u"other programs skip the months that lack this day; here it moves to the month's "
                             "last day and stays there"_s;
            }
        }
    } else if (p.minutes % 1440 == 0) {
        rule.freq = ICAL_DAILY_RECURRENCE;
        rule.interval = static_cast<short>(std::min<qint64>(p.minutes / 1440, 32767));
    } else if (p.minutes % 60 == 0) {
        rule.freq = ICAL_HOURLY_RECURRENCE;
        rule.interval = static_cast<short>(std::min<qint64>(p.minutes / 60, 32767));
    } else {
        rule.freq = ICAL_MINUTELY_RECURRENCE;
        rule.interval = static_cast<short>(std::min<qint64>(p.minutes, 32767));
    }
    if (rule.interval == 32767)
        out.caveat = u"the period is too long for other programs"_s;
    if (r.flag(EvField::EVRecUseFinDate)) {
        // A finish day that refuses even the second occurrence (one before the start, too) leaves the first one
        // alone: no rule, so that other programs show it once, as here, not never or without end.
        const qint64 finish = r.day(EvField::EvRecFinDate);
        if (NextOccurrence(r) > Occurrence{finish, 0})
            return out;
        // The last occurrence is the last one not later than the finish day's midnight.
        rule.until = icalUtc(firingMoment(r.date(EvField::EvRecFinDate), 0, localZone(context)));
    }
    if (p.minutes % 1440 == 0 || p.months != 0) {
        const QDateTime from = context.now.isValid() ? context.now : QDateTime::currentDateTimeUtc();
        if (skippedSomeDay(r.time(EvField::EvTime), localZone(context), from))
            out.caveat += (out.caveat.isEmpty() ? QString() : u"; "_s) +
                          u"on a day the clock skips its time, other programs show it after the skipped hour; here "
                          "it comes as the clock leaves the gap"_s;
    }
    out.rule = rule;
    return out;
}

bool sameRuleButEnd(icalrecurrencetype a, icalrecurrencetype b)
{
    a.until = icaltime_null_time();
    b.until = icaltime_null_time();
    char* x = icalrecurrencetype_as_string_r(&a);
    char* y = icalrecurrencetype_as_string_r(&b);
    const bool same = x && y && qstrcmp(x, y) == 0;
    icalmemory_free_buffer(x);
    icalmemory_free_buffer(y);
    return same;
}

// One part (STANDARD or DAYLIGHT) of a VTIMEZONE, as libical wrote it.
struct ZonePart
{
    icalcomponent* component;
    icalproperty* rule;
    bool open;           // its rule has no end
    bool joined = false; // its rule was taken up by the one that ends where it starts
};

int offsetTo(icalcomponent* part)
{
    icalproperty* p = icalcomponent_get_first_property(part, ICAL_TZOFFSETTO_PROPERTY);
    return p ? icalproperty_get_tzoffsetto(p) : std::numeric_limits<int>::min();
}

// libical's zone data ends each rule in 2037 and starts the same rule afresh there: such a pair becomes one open
// rule. The parts are only marked while they are walked; the joined ones leave the tree (and are freed) after.
void joinSplitRules(icalcomponent* vtz, std::vector<ZonePart>& parts)
{
    // The open rule must take over within a year of the end: an older rule that happens to be the same, before
    // other rules came between, is not joined.
    const auto continues = [](const ZonePart& ending, const ZonePart& next) {
        icalproperty* dtstart = icalcomponent_get_first_property(next.component, ICAL_DTSTART_PROPERTY);
        if (!dtstart)
            return false;
        const icaltimetype until = icalproperty_get_rrule(ending.rule).until;
        const qint64 gap = fieldSeconds(icalproperty_get_dtstart(dtstart)) - fieldSeconds(until);
        return gap >= 0 && gap <= 400 * 86'400;
    };
    for (ZonePart& ending : parts) {
        if (!ending.rule || ending.open)
            continue;
        for (ZonePart& next : parts) {
            if (!next.open || next.joined || icalcomponent_isa(next.component) != icalcomponent_isa(ending.component) ||
                !sameRuleButEnd(icalproperty_get_rrule(ending.rule), icalproperty_get_rrule(next.rule)) ||
                offsetTo(next.component) != offsetTo(ending.component) || !continues(ending, next))
                continue;
            icalrecurrencetype open = icalproperty_get_rrule(ending.rule);
            open.until = icaltime_null_time();
            icalproperty_set_rrule(ending.rule, open);
            ending.open = true;
            next.joined = true;
            break;
        }
    }
    for (const ZonePart& part : parts) {
        if (part.joined) {
            icalcomponent_remove_component(vtz, part.component);
            icalcomponent_free(part.component);
        }
    }
    std::erase_if(parts, [](const ZonePart& p) { return p.joined; });
}

// A rule that ends becomes the list of its onsets (RDATE): it says the same, and some readers (python-icalendar)
// cannot read a zone rule whose end is a UTC moment, as the standard has it.
void listOnsets(const ZonePart& part)
{
    constexpr int kMaxOnsets = 1000;
    icalproperty* dtstart = icalcomponent_get_first_property(part.component, ICAL_DTSTART_PROPERTY);
    if (!part.rule || part.open || !dtstart)
        return;
    icalrecurrencetype rule = icalproperty_get_rrule(part.rule);
    const qint64 until = fieldSeconds(rule.until);
    rule.until = icaltime_null_time();
    icalproperty* from = icalcomponent_get_first_property(part.component, ICAL_TZOFFSETFROM_PROPERTY);
    const int offsetFrom = from ? icalproperty_get_tzoffsetfrom(from) : 0;
    const icaltimetype start = icalproperty_get_dtstart(dtstart);
    QList<icaltimetype> onsets;
    const Iterator it(icalrecur_iterator_new(rule, start));
    for (int i = 0; it && i < kMaxOnsets; ++i) {
        const icaltimetype onset = icalrecur_iterator_next(it.get());
        // An onset is written in the offset that holds before it; the end is in UTC.
        if (icaltime_is_null_time(onset) || fieldSeconds(onset) - offsetFrom > until)
            break;
        if (icaltime_compare(onset, start) != 0)
            onsets.append(onset);
    }
    icalcomponent_remove_property(part.component, part.rule);
    icalproperty_free(part.rule);
    for (const icaltimetype& onset : std::as_const(onsets)) {
        icaldatetimeperiodtype date;
        date.time = onset;
        date.period = icalperiodtype_null_period();
        icalcomponent_add_property(part.component, icalproperty_new_rdate(date));
    }
}

// The local zone's rules from the earliest event on, in a form every reader understands.
icalcomponent* vtimezoneFor(icaltimezone* zone, const QDateTime& earliest)
{
    icalcomponent* vtz = icalcomponent_new_clone(icaltimezone_get_component(zone));
    icaltimezone_truncate_vtimezone(vtz, icalUtc(earliest.addDays(-1)), icaltime_null_time(), 1);
    std::vector<ZonePart> parts;
    for (icalcomponent* c = icalcomponent_get_first_component(vtz, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vtz, ICAL_ANY_COMPONENT)) {
        icalproperty* rule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
        parts.push_back({c, rule, rule && icaltime_is_null_time(icalproperty_get_rrule(rule).until)});
    }
    joinSplitRules(vtz, parts);
    for (const ZonePart& part : parts)
        listOnsets(part);
    return vtz;
}

icalcomponent* alarmOf(const EventRecord& r)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    const QString sound = r.text(EvField::EvCS);
    if (!sound.isEmpty()) {
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_AUDIO));
        icalattach* attach = icalattach_new_from_url(QUrl::fromLocalFile(sound).toEncoded().constData());
        icalcomponent_add_property(alarm, icalproperty_new_attach(attach));
        icalattach_unref(attach);
    } else {
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        const QString name = r.text(EvField::EvName);
        icalcomponent_add_property(alarm,
                                   icalproperty_new_description(utf8(name.isEmpty() ? u"Nudgel"_s : name).constData()));
    }
    return alarm;
}

icalcomponent* eventOf(const EventRecord& r, const Context& context, icaltimezone* zone, icaltimetype stamp)
{
    icalcomponent* ev = icalcomponent_new_vevent();
    icalcomponent_add_property(ev, icalproperty_new_uid(utf8(r.text(EvField::EvUID)).constData()));
    icalcomponent_add_property(ev, icalproperty_new_dtstamp(stamp));
    if (!r.text(EvField::EvName).isEmpty())
        icalcomponent_add_property(ev, icalproperty_new_summary(utf8(r.text(EvField::EvName)).constData()));
    const RuleOut rule = ruleOf(r, context);
    const QTimeZone local = localZone(context);
    // A single event is written at the moment it really comes (after a gap of the clock, not in it); a repeating
    // one keeps the time of day its rule repeats.
    QDate date = r.date(EvField::EvDate);
    int msecs = r.time(EvField::EvTime);
    if (!rule.rule) {
        const QDateTime moment = firingMoment(date, msecs, local);
        date = moment.date();
        msecs = moment.time().msecsSinceStartOfDay();
    }
    // Where libical does not know the local zone, the moment goes in UTC.
    const icaltimetype start = zone == icaltimezone_get_utc_timezone() ? icalUtc(firingMoment(date, msecs, local))
                                                                       : icalLocal(date, msecs, zone);
    icalproperty* dtstart = icalproperty_new_dtstart(start);
    if (zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(dtstart, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    icalcomponent_add_property(ev, dtstart);
    if (rule.rule)
        icalcomponent_add_property(ev, icalproperty_new_rrule(*rule.rule));
    // A switched-off event has no alarm: other programs would remind of it.
    if (r.number(EvField::EvType) == EvNotification && !r.flag(EvField::EvInactive))
        icalcomponent_add_component(ev, alarmOf(r));
    // Every field, so that the event reads back as it was; the host says where an acting event is performed. The
    // first property marks the event as one of ours even when every field is empty.
    addText(ev, kXPrefix + u"FIELDS"_s, u"1"_s);
    for (int i = 0; i < kEvFieldCount; ++i) {
        const auto field = static_cast<EvField>(i);
        if (field == EvField::EvUID || field == EvField::EvHost || r.isNull(field))
            continue;
        addText(ev, xName(field), fieldText(r, field));
    }
    QString host = r.text(EvField::EvHost);
    if (host.isEmpty() && EventOrigin::isActingType(r.number(EvField::EvType)))
        host = context.machine;
    if (!host.isEmpty())
        addText(ev, xName(EvField::EvHost), host);
    return ev;
}

} // namespace

QByteArray calendarOf(const QList<EventRecord>& records, const Context& context)
{
    icaltimezone* zone = icalZone(context);
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    if (zone != icaltimezone_get_utc_timezone()) {
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (const EventRecord& r : records)
            earliest = std::min(earliest, r.day(EvField::EvDate));
        const QDate first = records.isEmpty() ? QDate::currentDate() : EventFields::fromDayNumber(earliest);
        icalcomponent_add_component(calendar.get(), vtimezoneFor(zone, QDateTime(first, QTime(0, 0), Qt::UTC)));
    }
    const icaltimetype stamp = icalUtc(context.now.isValid() ? context.now : QDateTime::currentDateTimeUtc());
    for (const EventRecord& r : records)
        icalcomponent_add_component(calendar.get(), eventOf(r, context, zone, stamp));
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}

QString caveatOf(const EventRecord& record)
{
    return ruleOf(record, Context{}).caveat;
}

} // namespace IcalExport
