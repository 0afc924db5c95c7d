#include "engine/ical_format.h"

#include "engine/event_origin.h"
#include "engine/local_moment.h"
#include "engine/recurrence.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <libical/ical.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace ICalendar {
namespace {

constexpr qsizetype kMaxFileSize = 64 * 1024 * 1024;
// Walking a rule that never reaches the present (a rule of every minute for years) stops here.
constexpr int kMaxSteps = 200'000;
const char* const kProductId = "-//Nudgel//Nudgel events//EN";
constexpr QStringView kXPrefix = u"X-NUDGEL-";

struct ComponentDeleter
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct IteratorDeleter
{
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QTimeZone localZone(const Context& context)
{
    if (context.zone.isEmpty())
        return QTimeZone::systemTimeZone();
    return QTimeZone(context.zone.toUtf8());
}

QString localZoneName(const Context& context)
{
    return context.zone.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : context.zone;
}

// libical's description of the local zone, or UTC when it does not know the zone.
icaltimezone* icalZone(const Context& context)
{
    icaltimezone* zone = icaltimezone_get_builtin_timezone(utf8(localZoneName(context)).constData());
    return zone && icaltimezone_get_component(zone) ? zone : icaltimezone_get_utc_timezone();
}

// --- texts of field values, the same forms the event file uses

QString fieldText(const EventRecord& r, EvField field)
{
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        return r.text(field);
    case FieldKind::Date:
        return r.date(field).toString(Qt::ISODate);
    case FieldKind::Time:
        return QTime::fromMSecsSinceStartOfDay(r.time(field)).toString(u"HH:mm:ss.zzz"_s);
    default:
        return QString::number(r.number(field));
    }
}

// False when the text is no value of the field's type.
bool setFieldText(EventRecord& r, EvField field, const QString& text)
{
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        r.setText(field, text);
        return true;
    case FieldKind::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            return false;
        r.setDate(field, date);
        return true;
    }
    case FieldKind::Time: {
        const QTime time = QTime::fromString(text, u"HH:mm:ss.zzz"_s);
        if (!time.isValid())
            return false;
        r.setTime(field, time.msecsSinceStartOfDay());
        return true;
    }
    default: {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (ok)
            r.setNumber(field, n);
        return ok;
    }
    }
}

QString xName(EvField field)
{
    return kXPrefix + EventFields::info(field).name.toString().toUpper();
}

void addText(icalcomponent* c, const QString& name, const QString& value)
{
    // libical escapes line breaks and backslashes of an X- value; typed as TEXT, a comma would split it.
    icalproperty* p = icalproperty_new_x(utf8(value).constData());
    icalproperty_set_x_name(p, utf8(name).constData());
    icalcomponent_add_property(c, p);
}

icaltimetype icalLocal(QDate date, int msecs, icaltimezone* zone)
{
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    const int secs = msecs / 1000;
    t.hour = secs / 3600;
    t.minute = secs / 60 % 60;
    t.second = secs % 60;
    t.zone = zone;
    return t;
}

icaltimetype icalUtc(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    icaltimetype t = icalLocal(utc.date(), utc.time().msecsSinceStartOfDay(), icaltimezone_get_utc_timezone());
    return t;
}

// The moment an event comes at a local date and time: a time the clock skips comes at the end of the gap.
QDateTime firingMoment(QDate date, int msecs, const QTimeZone& zone)
{
    const int at = LocalMoment::firstAtOrAfter(date, msecs, zone);
    if (at < 0)
        return date.addDays(1).startOfDay(zone);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(at), zone);
}

// --- the repetition rule of an event

struct Period
{
    int months = 0;
    qint64 minutes = 0; // days, hours and minutes together
};

Period periodOf(const EventRecord& r)
{
    return {r.number(EvField::EvRecMonths), static_cast<qint64>(r.number(EvField::EvRecDays)) * 1440 +
                                                static_cast<qint64>(r.number(EvField::EvRecHours)) * 60 +
                                                r.number(EvField::EvRecMinutes)};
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
            out.caveat = u"on a day the clock skips its time, other programs show it after the skipped hour; here it "
                         "comes as the clock leaves the gap"_s;
    }
    out.rule = rule;
    return out;
}

// --- export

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

// Seconds of a date and time of day read as they stand (no zone), for comparing moments of one frame.
qint64 fieldSeconds(const icaltimetype& t)
{
    return (QDate(t.year, t.month, t.day).toJulianDay() * 24 + t.hour) * 3600 + t.minute * 60 + t.second;
}

// One part (STANDARD or DAYLIGHT) of a VTIMEZONE, as libical wrote it.
struct ZonePart
{
    icalcomponent* component;
    icalproperty* rule;
    bool open;          // its rule has no end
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

// --- import

struct Lines
{
    QStringList logical;  // unfolded lines
    QList<int> firstLine; // the physical line (from 1) each starts on
};

Lines linesOf(const QByteArray& data)
{
    Lines out;
    const QList<QByteArray> physical = data.split('\n');
    for (int i = 0; i < physical.size(); ++i) {
        QString line = QString::fromUtf8(physical[i]);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!out.logical.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t'))) {
            out.logical.last() += line.mid(1);
        } else if (!line.isEmpty() || i + 1 < physical.size()) {
            out.logical.append(line);
            out.firstLine.append(i + 1);
        }
    }
    return out;
}

// The physical line of the first logical line that starts with `start` and contains `part`; 0 when none.
int lineOf(const Lines& lines, QStringView start, QStringView part, int occurrence = 1)
{
    for (int i = 0; i < lines.logical.size(); ++i) {
        const QString& line = lines.logical[i];
        if (line.startsWith(start, Qt::CaseInsensitive) && line.contains(part) && --occurrence == 0)
            return lines.firstLine[i];
    }
    return 0;
}

QString errorAt(int line, const QString& what)
{
    return line > 0 ? u"line %1: %2"_s.arg(line).arg(what) : what;
}

// The first error libical left in the tree, with the line it came from.
QString firstParseError(icalcomponent* root, const Lines& lines)
{
    for (icalproperty* p = icalcomponent_get_first_property(root, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(root, ICAL_XLICERROR_PROPERTY)) {
        const QString text = fromUtf8(icalproperty_get_xlicerror(p));
        // libical ends its messages with the text it could not read, and names the property where it knows it.
        const QString part = text.section(u": "_s, -1);
        const QRegularExpression propertyName(u"in (\\S+) property"_s);
        const QRegularExpressionMatch m = propertyName.match(text);
        int line = lineOf(lines, m.hasMatch() ? m.captured(1) : QString(), part);
        if (line == 0)
            line = lineOf(lines, QString(), part);
        return errorAt(line, text);
    }
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        const QString e = firstParseError(c, lines);
        if (!e.isEmpty())
            return e;
    }
    return {};
}

// The value of an X- property: written here as TEXT, by others often without a type.
QString xText(icalproperty* p)
{
    icalvalue* v = icalproperty_get_value(p);
    if (v && icalvalue_isa(v) == ICAL_TEXT_VALUE)
        return fromUtf8(icalvalue_get_text(v));
    return fromUtf8(icalproperty_get_x(p));
}

QHash<QString, QString> nudgelProperties(icalcomponent* ev)
{
    QHash<QString, QString> out;
    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_X_PROPERTY)) {
        const QString name = fromUtf8(icalproperty_get_x_name(p)).toUpper();
        if (name.startsWith(kXPrefix))
            out.insert(name, xText(p));
    }
    return out;
}

// A moment of the file as a local date-time; a floating time or a date is taken as local already.
QDateTime toLocal(icaltimetype t, const QTimeZone& local)
{
    if (t.is_date)
        return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0), local);
    // A time in the local zone is taken by its wall clock, so that even a moment that daylight saving skips
    // stays as it was written.
    if (!t.zone || (t.zone != icaltimezone_get_utc_timezone() &&
                    QByteArray(icaltimezone_get_location(const_cast<icaltimezone*>(t.zone))) == local.id()))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), local);
    const icaltimetype utc = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
    return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), QTimeZone::utc())
        .toTimeZone(local);
}

void setWhen(EventRecord& r, const QDateTime& when)
{
    r.setDate(EvField::EvDate, when.date());
    r.setTime(EvField::EvTime, when.time().msecsSinceStartOfDay());
}

QString whenText(const QDateTime& when)
{
    return when.toString(u"yyyy-MM-dd HH:mm"_s);
}

bool byPartsEmpty(const icalrecurrencetype& rule, bool allowOneDay, int startWeekday)
{
    const short* arrays[] = {rule.by_second,   rule.by_minute,  rule.by_hour,  rule.by_month_day,
                             rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos};
    for (const short* a : arrays) {
        if (a[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return false;
    }
    if (rule.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX)
        return true;
    // A weekly rule on the start's own weekday says nothing more than the weekly rule.
    return allowOneDay && rule.by_day[1] == ICAL_RECURRENCE_ARRAY_MAX &&
           icalrecurrencetype_day_position(rule.by_day[0]) == 0 &&
           static_cast<int>(icalrecurrencetype_day_day_of_week(rule.by_day[0])) == startWeekday % 7 + 1;
}

// The period the program can repeat exactly, or nothing.
std::optional<Period> exactPeriod(const icalrecurrencetype& rule, const QDateTime& start)
{
    if (rule.interval < 1)
        return std::nullopt;
    const bool weekly = rule.freq == ICAL_WEEKLY_RECURRENCE;
    if (!byPartsEmpty(rule, weekly, start.date().dayOfWeek()))
        return std::nullopt;
    const int n = rule.interval;
    switch (rule.freq) {
    case ICAL_MINUTELY_RECURRENCE:
        return Period{0, n};
    case ICAL_HOURLY_RECURRENCE:
        return Period{0, static_cast<qint64>(n) * 60};
    case ICAL_DAILY_RECURRENCE:
        return Period{0, static_cast<qint64>(n) * 1440};
    case ICAL_WEEKLY_RECURRENCE:
        return Period{0, static_cast<qint64>(n) * 7 * 1440};
    case ICAL_MONTHLY_RECURRENCE:
        if (start.date().day() > 28)
            return std::nullopt;
        return Period{n, 0};
    case ICAL_YEARLY_RECURRENCE:
        if (start.date().month() == 2 && start.date().day() == 29)
            return std::nullopt;
        return Period{n * 12, 0};
    default:
        return std::nullopt;
    }
}

void setPeriod(EventRecord& r, const Period& p)
{
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecMonths, p.months);
    r.setNumber(EvField::EvRecDays, p.minutes / 1440);
    r.setNumber(EvField::EvRecHours, p.minutes % 1440 / 60);
    r.setNumber(EvField::EvRecMinutes, p.minutes % 60);
}

QDateTime nextOf(const EventRecord& r, const QTimeZone& local)
{
    const Occurrence next = NextOccurrence(r);
    return QDateTime(EventFields::fromDayNumber(next.day), QTime::fromMSecsSinceStartOfDay(next.msecs), local);
}

struct Occurrences
{
    std::optional<QDateTime> due; // the first occurrence not before now, shifted by the alarm's offset
    QDateTime last;               // the latest one looked at
    bool ended = false;           // the rule has no occurrence after `last`
};

// Walks the rule from its start to the first occurrence not before `now` and, for a rule that ends, on to its
// end; every moment local and shifted by `offset` seconds.
Occurrences walk(icalcomponent* ev, icaltimetype start, const QTimeZone& local, qint64 offset, const QDateTime& now)
{
    Occurrences out;
    icalproperty* rrule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
    const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
    const Iterator it(icalrecur_iterator_new(rule, start));
    if (!it) {
        out.ended = true;
        return out;
    }
    const bool finite = rule.count > 0 || !icaltime_is_null_time(rule.until);
    for (int step = 0; step < kMaxSteps; ++step) {
        const icaltimetype t = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(t)) {
            out.ended = true;
            return out;
        }
        out.last = toLocal(t, local).addSecs(offset);
        if (!out.due && out.last >= now) {
            out.due = out.last;
            if (!finite)
                return out;
        }
    }
    return out;
}

class Importer
{
public:
    Importer(const Context& context) : m_context(context), m_local(localZone(context)) {}

    ImportResult run(const QByteArray& data)
    {
        ImportResult result;
        if (data.size() > kMaxFileSize) {
            result.error = u"the file is larger than 64 MB"_s;
            return result;
        }
        m_lines = linesOf(data);
        int first = 0;
        while (first < m_lines.logical.size() && m_lines.logical[first].trimmed().isEmpty())
            ++first;
        if (first == m_lines.logical.size() ||
            m_lines.logical[first].trimmed().compare(u"BEGIN:VCALENDAR", Qt::CaseInsensitive) != 0) {
            result.error = errorAt(first < m_lines.firstLine.size() ? m_lines.firstLine[first] : 1,
                                   u"an iCalendar file begins with BEGIN:VCALENDAR"_s);
            return result;
        }
        int last = static_cast<int>(m_lines.logical.size()) - 1;
        while (last > first && m_lines.logical[last].trimmed().isEmpty())
            --last;
        if (m_lines.logical[last].trimmed().compare(u"END:VCALENDAR", Qt::CaseInsensitive) != 0) {
            result.error = errorAt(m_lines.firstLine[last], u"the calendar is not closed by END:VCALENDAR"_s);
            return result;
        }
        const Component root(icalparser_parse_string(data.constData()));
        if (!root) {
            result.error = errorAt(m_lines.firstLine[first], u"not an iCalendar file"_s);
            return result;
        }
        if (const QString e = firstParseError(root.get(), m_lines); !e.isEmpty()) {
            result.error = e;
            return result;
        }
        QList<icalcomponent*> calendars;
        if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
            calendars.append(root.get());
        } else {
            for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
                 c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
                calendars.append(c);
        }
        int eventIndex = 0;
        for (icalcomponent* calendar : std::as_const(calendars)) {
            for (icalcomponent* ev = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); ev;
                 ev = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
                ++eventIndex;
                if (!readEvent(ev, eventIndex, result)) {
                    result.records.clear();
                    result.report.clear();
                    return result;
                }
            }
        }
        return result;
    }

private:
    bool readEvent(icalcomponent* ev, int index, ImportResult& result)
    {
        const int beginLine = lineOf(m_lines, u"BEGIN:VEVENT", u"", index);
        if (!icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY)) {
            result.error = errorAt(beginLine, u"the event has no start (DTSTART)"_s);
            return false;
        }
        const icaltimetype start = icalcomponent_get_dtstart(ev);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
            result.error = errorAt(lineOf(m_lines, u"DTSTART", u""), u"the event's start cannot be read"_s);
            return false;
        }
        EventRecord r;
        const QHash<QString, QString> x = nudgelProperties(ev);
        if (!x.isEmpty()) {
            if (!readOwn(ev, x, start, r, result, beginLine))
                return false;
        } else {
            readForeign(ev, start, r, result);
        }
        QString uid = fromUtf8(icalcomponent_get_uid(ev));
        if (uid.isEmpty()) {
            // Without a UID the same event must still find itself again on the next import.
            uid = QUuid::createUuidV5(QUuid(), data(ev)).toString(QUuid::WithoutBraces);
        }
        r.setText(EvField::EvUID, uid);
        if (EventOrigin::arriveHere(r, m_context.machine))
            result.report.append(u"%1: can act on this machine, so it comes switched off"_s.arg(nameOf(r)));
        result.records.append(r);
        return true;
    }

    static QByteArray data(icalcomponent* ev) { return QByteArray(icalcomponent_as_ical_string(ev)); }

    static QString nameOf(const EventRecord& r)
    {
        const QString name = r.text(EvField::EvName);
        return name.isEmpty() ? u"(no name)"_s : u"\u201c"_s + name + u"\u201d"_s;
    }

    // An event this program wrote: every field from its own properties; a name or start changed in another
    // program wins over the stored one.
    bool readOwn(icalcomponent* ev, const QHash<QString, QString>& x, icaltimetype start, EventRecord& r,
                 ImportResult& result, int beginLine)
    {
        for (int i = 0; i < kEvFieldCount; ++i) {
            const auto field = static_cast<EvField>(i);
            const auto it = x.constFind(xName(field));
            if (field == EvField::EvUID || it == x.cend())
                continue;
            if (!setFieldText(r, field, *it)) {
                result.error =
                    errorAt(lineOf(m_lines, xName(field), u"", 1) ? lineOf(m_lines, xName(field), u"") : beginLine,
                            u"%1 has no valid value: %2"_s.arg(xName(field), *it));
                return false;
            }
        }
        if (const char* summary = icalcomponent_get_summary(ev))
            r.setText(EvField::EvName, QString::fromUtf8(summary));
        // Compared with the moment the stored time comes at, which is what a single event skipped by the clock
        // is written as.
        const QDateTime when = toLocal(start, m_local);
        const QDateTime stored = firingMoment(r.date(EvField::EvDate), r.time(EvField::EvTime), m_local);
        if (when.date() != stored.date() ||
            when.time().msecsSinceStartOfDay() / 1000 != stored.time().msecsSinceStartOfDay() / 1000)
            setWhen(r, when);
        return true;
    }

    // Seconds from the occurrence to the first alarm, and whether there is one.
    std::optional<qint64> alarmOffset(icalcomponent* ev, icaltimetype start, std::optional<QDateTime>& absolute)
    {
        icalcomponent* alarm = icalcomponent_get_first_component(ev, ICAL_VALARM_COMPONENT);
        if (!alarm)
            return std::nullopt;
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p)
            return std::nullopt;
        const icaltriggertype trigger = icalproperty_get_trigger(p);
        if (!icaltime_is_null_time(trigger.time)) {
            absolute = toLocal(trigger.time, m_local);
            return qint64{0};
        }
        qint64 offset = icaldurationtype_as_int(trigger.duration);
        icalparameter* related = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
        if (related && icalparameter_get_related(related) == ICAL_RELATED_END) {
            const icaltimetype end = icalcomponent_get_dtend(ev);
            if (!icaltime_is_null_time(end))
                offset += toLocal(start, m_local).secsTo(toLocal(end, m_local));
        }
        return offset;
    }

    // An event of another program: a notification at its alarm's moment, repeating where that can be exact.
    void readForeign(icalcomponent* ev, icaltimetype start, EventRecord& r, ImportResult& result)
    {
        r.setNumber(EvField::EvType, EvNotification);
        r.setText(EvField::EvName, fromUtf8(icalcomponent_get_summary(ev)));
        r.setFlag(EvField::EvRec, false);
        r.setFlag(EvField::EvDelete, false);
        r.setFlag(EvField::EVRecUseFinDate, false);
        r.setFlag(EvField::EvInactive, false);
        const QDateTime startLocal = toLocal(start, m_local);
        std::optional<QDateTime> absolute;
        const std::optional<qint64> offset = alarmOffset(ev, start, absolute);
        if (!offset) {
            r.setFlag(EvField::EvInactive, true);
            result.report.append(u"%1: has no alarm, so it comes switched off at its start"_s.arg(nameOf(r)));
        }
        const qint64 shift = offset.value_or(0);
        icalproperty* rrule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
        if (!rrule) {
            setWhen(r, absolute.value_or(startLocal.addSecs(shift)));
            return;
        }
        const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
        const QString ruleText = fromUtf8(icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&rule)));
        const Occurrences occ = walk(ev, start, m_local, shift, m_context.now);
        const QDateTime next = occ.due ? *occ.due : occ.last.isValid() ? occ.last : startLocal.addSecs(shift);
        setWhen(r, next);
        QString why;
        std::optional<Period> period = exactPeriod(rule, startLocal);
        const QByteArray startZone =
            start.zone ? QByteArray(icaltimezone_get_location(const_cast<icaltimezone*>(start.zone))) : QByteArray();
        if (absolute)
            why = u"its alarm is at a fixed moment"_s;
        else if (!period)
            why = u"the program cannot repeat it exactly"_s;
        else if (start.zone && start.zone != icaltimezone_get_utc_timezone() &&
                 startZone != utf8(localZoneName(m_context)) && period->minutes % 1440 == 0)
            why = u"it repeats in another time zone"_s;
        else if (icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY) ||
                 icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY))
            why = u"it has added or left-out dates"_s;
        if (why.isEmpty()) {
            setPeriod(r, *period);
            const bool finite = rule.count > 0 || !icaltime_is_null_time(rule.until);
            if (finite) {
                if (!occ.ended) {
                    why = u"its end lies too far ahead to be worked out"_s;
                } else {
                    // The finish day must let the last occurrence through and refuse the one after it.
                    const QDateTime lastOcc = occ.last.isValid() ? occ.last : next;
                    EventRecord probe = r;
                    setWhen(probe, lastOcc);
                    const QDate finish = lastOcc.time() == QTime(0, 0) ? lastOcc.date() : lastOcc.date().addDays(1);
                    if (QDateTime(finish, QTime(0, 0), m_local) < nextOf(probe, m_local)) {
                        r.setFlag(EvField::EVRecUseFinDate, true);
                        r.setDate(EvField::EvRecFinDate, finish);
                    } else {
                        why = u"its end falls between two days"_s;
                    }
                }
            }
        }
        if (!why.isEmpty()) {
            r.setFlag(EvField::EvRec, false);
            for (EvField f : {EvField::EvRecMonths, EvField::EvRecDays, EvField::EvRecHours, EvField::EvRecMinutes,
                              EvField::EVRecUseFinDate})
                r.setNull(f);
            r.setFlag(EvField::EVRecUseFinDate, false);
            result.report.append(u"%1: repeats by %2, which was simplified (%3): imported once, at %4"_s.arg(
                nameOf(r), ruleText, why, whenText(next)));
        }
    }

    const Context& m_context;
    QTimeZone m_local;
    Lines m_lines;
};

} // namespace

} // namespace ICalendar

QByteArray IcalFormat::exportCalendar(const QList<EventRecord>& records, const ICalendar::Context& context) const
{
    using namespace ICalendar;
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

ICalendar::ImportResult IcalFormat::importCalendar(const QByteArray& data, const ICalendar::Context& context) const
{
    using namespace ICalendar;
    return Importer(context).run(data);
}

QString IcalFormat::recurrenceCaveat(const EventRecord& record) const
{
    using namespace ICalendar;
    return ruleOf(record, Context{}).caveat;
}
