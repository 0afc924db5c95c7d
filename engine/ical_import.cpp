// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ical_import.h"

#include "engine/event_origin.h"
#include "engine/ical_rule_walk.h"
#include "engine/ical_support.h"
#include "engine/recurrence.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <optional>

using namespace Qt::StringLiterals;
using namespace IcalSupport;
using ICalendar::Context;
using ICalendar::ImportResult;

namespace IcalImport {
namespace {

// The unfolded text, with the file line where each piece began, so every error can name the line a
// user sees in an editor; logical[i] always starts on firstLine[i].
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
        // A continuation line that comes before any logical line is kept as a line of its own.
        if (!out.logical.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t'))) {
            out.logical.last() += line.mid(1);
        } else if (!line.isEmpty() || i + 1 < physical.size()) {
            out.logical.append(line);
            out.firstLine.append(i + 1);
        }
    }
    return out;
}

// The logical lines of one VEVENT, from its BEGIN to its END.
struct Span
{
    // Indices into Lines::logical, both inclusive: begin is the BEGIN:VEVENT line and end is the
    // END:VEVENT line.
    int begin = 0;
    int end = 0;
};

// The physical line of the first logical line in `span` (all lines without one) that starts with `start` and
// contains `part`; 0 when none.
int lineOf(const Lines& lines, QStringView start, QStringView part, std::optional<Span> span = std::nullopt)
{
    // Without a span, the search runs over every logical line.
    const int from = span ? span->begin : 0;
    const int to = span ? span->end : static_cast<int>(lines.logical.size()) - 1;
    for (int i = from; i <= to; ++i) {
        const QString& line = lines.logical[i];
        // The start is matched without regard to case, as property names are, but part must match
        // exactly. An empty start or part matches any line.
        if (line.startsWith(start, Qt::CaseInsensitive) && line.contains(part))
            return lines.firstLine[i];
    }
    return 0;
}

// A line of 0 means unknown, so the message goes without a location; lineOf's 0 for no match lands
// here directly.
QString errorAt(int line, const QString& what)
{
    return line > 0 ? QCoreApplication::translate("IcalImport", "line %1: %2").arg(line).arg(what) : what;
}

// Every component that begins must end, in order (libical would take the file for no calendar at all); the
// error names the line where the component left open begins. The events directly inside a calendar are listed
// in the order libical gives them.
QString structureOf(const Lines& lines, QList<Span>& events)
{
    // A component still waiting for its END, with the logical index of its BEGIN line.
    struct Open
    {
        QString name;
        int index;
    };
    QList<Open> open;
    const auto unclosed = [&lines](const Open& o) {
        return errorAt(lines.firstLine[o.index],
                       QCoreApplication::translate("IcalImport", "BEGIN:%1 is not closed by END:%1").arg(o.name));
    };
    for (int i = 0; i < lines.logical.size(); ++i) {
        const QString& line = lines.logical[i];
        const bool begin = line.startsWith(u"BEGIN:", Qt::CaseInsensitive);
        if (!begin && !line.startsWith(u"END:", Qt::CaseInsensitive))
            continue;
        // Names are trimmed and upper-cased, so "end:vevent " closes "BEGIN:VEVENT".
        const QString name = line.mid(begin ? 6 : 4).trimmed().toUpper();
        if (begin) {
            open.append({name, i});
            continue;
        }
        // An END with nothing open is reported at the END's own line.
        if (open.isEmpty())
            return errorAt(lines.firstLine[i],
                           QCoreApplication::translate("IcalImport", "END:%1 ends no component").arg(name));
        // A mismatched END blames the innermost open component, not the END. For example,
        // BEGIN:VCALENDAR, BEGIN:VEVENT, END:VCALENDAR reports the VEVENT's BEGIN line.
        if (open.last().name != name)
            return unclosed(open.last());
        // Only a VEVENT whose single enclosing component is a VCALENDAR gets a span. Each
        // top-level VCALENDAR in turn adds its events, so spans can line up with the index that
        // run counts.
        if (name == u"VEVENT" && open.size() == 2 && open.first().name == u"VCALENDAR")
            events.append({open.last().index, i});
        open.removeLast();
    }
    // Anything still open at the end of the file is reported at the innermost unclosed BEGIN.
    return open.isEmpty() ? QString() : unclosed(open.last());
}

// The first error libical left in the tree, with the line it came from.
QString firstParseError(icalcomponent* root, const Lines& lines)
{
    // libical records what it could not parse as X-LIC-ERROR properties instead of failing. This
    // component's own errors are checked before those of its children, depth first, and only the
    // first one is returned.
    for (icalproperty* p = icalcomponent_get_first_property(root, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(root, ICAL_XLICERROR_PROPERTY)) {
        const QString text = fromUtf8(icalproperty_get_xlicerror(p));
        // libical ends its messages with the text it could not read, and names the property where it knows it.
        const QString part = text.section(u": "_s, -1);
        const QRegularExpression propertyName(u"in (\\S+) property"_s);
        const QRegularExpressionMatch m = propertyName.match(text);
        // A line that starts with the named property and holds the text is tried first. When the
        // message names no property, the start is empty and any line holding the text matches.
        int line = lineOf(lines, m.hasMatch() ? m.captured(1) : QString(), part);
        // When the named property is not at any line's start, any line holding the text is taken
        // instead; a result of 0 still gives a message without a line.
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

// A date or time that names no real moment (month 13, hour 25): libical keeps it as written.
bool validTime(const icaltimetype& t)
{
    // A null time means the value has no such part, for example a RECUR without UNTIL, and that is
    // no error.
    if (icaltime_is_null_time(t))
        return true;
    // Days are checked against the month's real length, so 2023-02-29 fails while 2024-02-29
    // passes.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > icaltime_days_in_month(t.month, t.year))
        return false;
    // A date-only value has no clock part to check.
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                         t.second <= 60); // 60: a leap second
}

// Only value types that carry a time are checked, and every other type passes. A RECUR is checked
// only for its UNTIL, and a TRIGGER only for its absolute time, which is null when the trigger is
// a relative duration.
bool validValue(icalvalue* v)
{
    switch (icalvalue_isa(v)) {
    case ICAL_DATE_VALUE:
        return validTime(icalvalue_get_date(v));
    case ICAL_DATETIME_VALUE:
        return validTime(icalvalue_get_datetime(v));
    case ICAL_DATETIMEPERIOD_VALUE: {
        const icaldatetimeperiodtype dp = icalvalue_get_datetimeperiod(v);
        return validTime(dp.time) && validTime(dp.period.start) && validTime(dp.period.end);
    }
    case ICAL_PERIOD_VALUE: {
        const icalperiodtype p = icalvalue_get_period(v);
        return validTime(p.start) && validTime(p.end);
    }
    case ICAL_RECUR_VALUE:
        return validTime(icalvalue_get_recur(v).until);
    case ICAL_TRIGGER_VALUE:
        return validTime(icalvalue_get_trigger(v).time);
    default:
        return true;
    }
}

// The first property of the component, or of one inside it, whose date or time is no real moment.
icalproperty* invalidTimeIn(icalcomponent* c)
{
    // The component's own properties are checked before those of inner components such as a
    // VALARM, and the first invalid one found is returned.
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY)) {
        if (icalvalue* v = icalproperty_get_value(p); v && !validValue(v))
            return p;
    }
    for (icalcomponent* inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
         inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
        if (icalproperty* p = invalidTimeIn(inner))
            return p;
    }
    return nullptr;
}

// The value of an X- property: written here as TEXT, by others often without a type.
QString xText(icalproperty* p)
{
    // Files from this program carry TEXT-typed values, so those are read with icalvalue_get_text.
    // A value of any other type, or of none, falls back to the property's raw X string.
    icalvalue* v = icalproperty_get_value(p);
    if (v && icalvalue_isa(v) == ICAL_TEXT_VALUE)
        return fromUtf8(icalvalue_get_text(v));
    return fromUtf8(icalproperty_get_x(p));
}

// Collects every X property whose upper-cased name starts with kXPrefix, keyed by that upper-cased
// name; a name repeated in one event keeps its last value. A non-empty result is what makes
// readEvent treat the event as this program's own.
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

// The form that moments take in report lines, to the minute.
QString whenText(const QDateTime& when)
{
    return when.toString(u"yyyy-MM-dd HH:mm"_s);
}

// True when no BY part narrows the frequency, so that every interval step is one occurrence. Each
// by_ array ends at ICAL_RECURRENCE_ARRAY_MAX, so its first slot shows whether it has any entry.
bool byPartsEmpty(const icalrecurrencetype& rule, bool allowOneDay, int startWeekday)
{
    const short* arrays[] = {rule.by_second,   rule.by_minute,  rule.by_hour,  rule.by_month_day,
                             rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos};
    for (const short* a : arrays) {
        if (a[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return false;
    }
    // Otherwise only a single BYDAY with no position, on the start's own weekday, passes, and only
    // when allowOneDay is set. Qt numbers the weekdays Monday 1 to Sunday 7 and libical numbers
    // them Sunday 1 to Saturday 7, hence startWeekday % 7 + 1: a Sunday (7) becomes 1 and a Monday
    // (1) becomes 2. Entries such as 2MO, or two days, refuse.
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
    // An interval below 1 gives no period at all.
    if (rule.interval < 1)
        return std::nullopt;
    // Only a weekly rule may name its start's weekday in BYDAY.
    const bool weekly = rule.freq == ICAL_WEEKLY_RECURRENCE;
    if (!byPartsEmpty(rule, weekly, start.date().dayOfWeek()))
        return std::nullopt;
    const int n = rule.interval;
    // The frequency scales the interval into minutes or months. For example, HOURLY;INTERVAL=3
    // gives 180 minutes and WEEKLY;INTERVAL=2 gives 2 × 7 × 1440 = 20160 minutes.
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
        // Here a day past the 28th stays at the shortest month's end once it reaches one, while
        // the rule keeps its day, so such a start has no exact period.
        if (start.date().day() > 28)
            return std::nullopt;
        return Period{n, 0};
    case ICAL_YEARLY_RECURRENCE:
        // A yearly rule from 29 February is refused for the same reason: twelve months on, the day
        // has already met a shorter February.
        if (start.date().month() == 2 && start.date().day() == 29)
            return std::nullopt;
        // Years become months, so INTERVAL=2 gives 24 months.
        return Period{n * 12, 0};
    default:
        return std::nullopt;
    }
}

// Splits the minutes into the record's day, hour and minute fields; months are stored whole. For
// example, 1500 minutes become 1 day (1500 / 1440), 1 hour (60 / 60) and 0 minutes.
void setPeriod(EventRecord& r, const Period& p)
{
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecMonths, p.months);
    r.setNumber(EvField::EvRecDays, p.minutes / 1440);
    r.setNumber(EvField::EvRecHours, p.minutes % 1440 / 60);
    r.setNumber(EvField::EvRecMinutes, p.minutes % 60);
}

// Switches repetition off and nulls every period and finish field, so no value from setPeriod or
// from the file's own X properties survives on a single event.
void clearRepetition(EventRecord& r)
{
    r.setFlag(EvField::EvRec, false);
    for (EvField f : {EvField::EvRecMonths, EvField::EvRecDays, EvField::EvRecHours, EvField::EvRecMinutes})
        r.setNull(f);
    r.setFlag(EvField::EVRecUseFinDate, false);
    r.setNull(EvField::EvRecFinDate);
}

// The next firing of the record by the program's own recurrence, as a local moment. readForeign
// uses it on a probe record to find the occurrence that follows a chosen last one.
QDateTime nextOf(const EventRecord& r, const QTimeZone& local)
{
    const Occurrence next = NextOccurrence(r);
    return firingMoment(EventFields::fromDayNumber(next.day), next.msecs, local);
}

// One import of one file. It holds the file's lines and VEVENT spans, the names of the series read
// so far, and one step budget shared by every rule walk in the file.
class Importer
{
public:
    // m_context is kept by reference, so the Context must outlive this Importer; within
    // calendarFrom it does.
    Importer(const Context& context) : m_context(context), m_local(localZone(context)) {}

    // Refuses in stages, cheapest first: the size, the first and last non-blank lines, the
    // BEGIN/END nesting, then libical's parse and the errors it recorded. Events are read only
    // after all of these pass, and any refusal leaves records and report empty.
    ImportResult run(const QByteArray& data)
    {
        ImportResult result;
        if (data.size() > kMaxFileSize) {
            result.error = QCoreApplication::translate("IcalImport", "the file is larger than 64 MB");
            return result;
        }
        m_lines = linesOf(data);
        int first = 0;
        // Leading blank lines are skipped, so the first check names the line where the text really
        // begins.
        while (first < m_lines.logical.size() && m_lines.logical[first].trimmed().isEmpty())
            ++first;
        if (first == m_lines.logical.size() ||
            m_lines.logical[first].trimmed().compare(u"BEGIN:VCALENDAR", Qt::CaseInsensitive) != 0) {
            result.error =
                errorAt(first < m_lines.firstLine.size() ? m_lines.firstLine[first] : 1,
                        QCoreApplication::translate("IcalImport", "an iCalendar file begins with BEGIN:VCALENDAR"));
            return result;
        }
        // last never goes below first, which is the BEGIN:VCALENDAR line, so a file with only that
        // one line fails the END check on it.
        int last = static_cast<int>(m_lines.logical.size()) - 1;
        while (last > first && m_lines.logical[last].trimmed().isEmpty())
            --last;
        if (m_lines.logical[last].trimmed().compare(u"END:VCALENDAR", Qt::CaseInsensitive) != 0) {
            result.error =
                errorAt(m_lines.firstLine[last],
                        QCoreApplication::translate("IcalImport", "the calendar is not closed by END:VCALENDAR"));
            return result;
        }
        // structureOf fills m_spans here, before any event is read, and spanOf depends on that.
        if (const QString e = structureOf(m_lines, m_spans); !e.isEmpty()) {
            result.error = e;
            return result;
        }
        const Component root(icalparser_parse_string(data.constData()));
        if (!root) {
            result.error =
                errorAt(m_lines.firstLine[first], QCoreApplication::translate("IcalImport", "not an iCalendar file"));
            return result;
        }
        if (const QString e = firstParseError(root.get(), m_lines); !e.isEmpty()) {
            result.error = e;
            return result;
        }
        QList<icalcomponent*> calendars;
        // A single calendar parses to a VCALENDAR root; otherwise the VCALENDAR components
        // directly under the root are taken in order.
        if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
            calendars.append(root.get());
        } else {
            for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
                 c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
                calendars.append(c);
        }
        // A moved occurrence (a VEVENT with a RECURRENCE-ID) is read after every series, so that it can take its
        // series' name, and comes after them (a calendar server's resource gives its series first).
        QList<std::pair<icalcomponent*, int>> moved;
        // index counts every VEVENT across all calendars, moved ones included, so that it matches
        // the order of m_spans.
        int index = 0;
        for (icalcomponent* calendar : std::as_const(calendars)) {
            for (icalcomponent* ev = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); ev;
                 ev = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++index) {
                if (icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY))
                    moved.append({ev, index});
                else if (!readEvent(ev, index, result))
                    return refused(result);
            }
        }
        // Moved occurrences keep the index they were counted with, so their errors still point
        // into their own VEVENT.
        for (const auto& [ev, i] : std::as_const(moved)) {
            if (!readEvent(ev, i, result))
                return refused(result);
        }
        return result;
    }

private:
    // On refusal nothing read so far is returned: records and report are cleared and only the
    // error remains.
    static ImportResult refused(ImportResult& result)
    {
        result.records.clear();
        result.report.clear();
        return result;
    }

    // There is no span for an index past m_spans. Then lineOf searches the whole file, and
    // readEvent's begin line is 0.
    std::optional<Span> spanOf(int index) const
    {
        return index < m_spans.size() ? std::optional<Span>(m_spans[index]) : std::nullopt;
    }

    // Checks, in order, that DTSTART is present, that every date or time in the event names a real
    // moment, and that the start can be read. It then fills the record from own or foreign
    // properties and settles the UID. It returns false with result.error set, and run then refuses
    // the file.
    bool readEvent(icalcomponent* ev, int index, ImportResult& result)
    {
        const std::optional<Span> span = spanOf(index);
        const int beginLine = span ? m_lines.firstLine[span->begin] : 0;
        if (!icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY)) {
            result.error =
                errorAt(beginLine, QCoreApplication::translate("IcalImport", "the event has no start (DTSTART)"));
            return false;
        }
        if (icalproperty* p = invalidTimeIn(ev)) {
            const QString name = fromUtf8(icalproperty_get_property_name(p));
            const QString value = fromUtf8(icalproperty_get_value_as_string(p));
            // The invalid property is searched for by its name and by its value as libical prints
            // it. When the printed value differs from the file's text, any line of that property
            // within the event is taken, and failing that the event's BEGIN line.
            int line = lineOf(m_lines, name, value, span);
            if (line == 0)
                line = lineOf(m_lines, name, u"", span);
            result.error =
                errorAt(line ? line : beginLine,
                        QCoreApplication::translate("IcalImport", "%1 is no valid date or time: %2").arg(name, value));
            return false;
        }
        const icaltimetype start = icalcomponent_get_dtstart(ev);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
            result.error = errorAt(lineOf(m_lines, u"DTSTART", u"", span),
                                   QCoreApplication::translate("IcalImport", "the event's start cannot be read"));
            return false;
        }
        EventRecord r;
        const QHash<QString, QString> x = nudgelProperties(ev);
        // Any property with this program's prefix makes the event one of its own, even if another
        // program has edited it since.
        if (!x.isEmpty()) {
            if (!readOwn(ev, x, start, r, result, span))
                return false;
        } else {
            readForeign(ev, start, r, result);
        }
        QString uid = fromUtf8(icalcomponent_get_uid(ev));
        // Two imports of the same unchanged VEVENT print the same text, so the name-based UUID
        // with a null namespace comes out the same both times. Any change to the event's text
        // gives a different UID.
        if (uid.isEmpty()) {
            // Without a UID the same event must still find itself again on the next import.
            uid = QUuid::createUuidV5(QUuid(), data(ev)).toString(QUuid::WithoutBraces);
        }
        // A moved occurrence gets a UID derived from its series. Any other event stores its name
        // under its UID, for the moved occurrences that run reads later.
        if (icalproperty* id = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY))
            uid = takeMoved(r, uid, id, start, result);
        else
            m_seriesNames.insert(uid, r.text(EvField::EvName));
        r.setText(EvField::EvUID, uid);
        // When arriveHere returns true, the event gets a report line saying it comes switched off.
        if (EventOrigin::arriveHere(r, m_context.machine))
            result.report.append(
                QCoreApplication::translate("IcalImport", "%1: can act on this machine, so it comes switched off")
                    .arg(nameOf(r)));
        result.records.append(r);
        return true;
    }

    // An occurrence moved away from its series' rule becomes a single event of its own, named as its series, with a
    // UID of its own that the next import of the same file finds again; the series is kept as it repeats.
    QString takeMoved(EventRecord& r, const QString& seriesUid, icalproperty* id, icaltimetype start,
                      ImportResult& result)
    {
        // A moved occurrence is a single event, so any repetition read from its properties is
        // dropped.
        clearRepetition(r);
        // The series name is used only when the series was read earlier in this import and has a
        // non-empty name; otherwise the occurrence keeps the name it was read with.
        if (const auto series = m_seriesNames.constFind(seriesUid);
            series != m_seriesNames.cend() && !series->isEmpty())
            r.setText(EvField::EvName, *series);
        const icaltimetype was = icalproperty_get_recurrenceid(id);
        result.report.append(QCoreApplication::translate("IcalImport",
                                                         "%1: the occurrence of %2 was moved to %3, so it comes "
                                                         "as an event of its own; the series repeats as before")
                                 .arg(nameOf(r), whenText(toLocal(was, m_local)), whenText(toLocal(start, m_local))));
        // The key joins the series UID with the original occurrence time as libical prints it. The
        // same moved occurrence therefore gets the same UID on the next import, and two moved
        // occurrences of one series get different UIDs.
        const QByteArray key = utf8(seriesUid) + '\n' + icaltime_as_ical_string(was);
        return QUuid::createUuidV5(QUuid(), key).toString(QUuid::WithoutBraces);
    }

    static QByteArray data(icalcomponent* ev) { return QByteArray(icalcomponent_as_ical_string(ev)); }

    // Report lines show a quoted name, or a placeholder for an unnamed event.
    static QString nameOf(const EventRecord& r)
    {
        const QString name = r.text(EvField::EvName);
        return name.isEmpty() ? QCoreApplication::translate("IcalImport", "(no name)")
                              : QCoreApplication::translate("IcalImport", "“%1”").arg(name);
    }

    // An event this program wrote: every field from its own properties; a name or start changed in another
    // program wins over the stored one.
    bool readOwn(icalcomponent* ev, const QHash<QString, QString>& x, icaltimetype start, EventRecord& r,
                 ImportResult& result, std::optional<Span> span)
    {
        // Each field present as an X property is parsed into the record. EvUID is skipped because
        // readEvent sets it from the UID property. A value that setFieldText rejects refuses the
        // whole file, naming that property's line, or else the event's BEGIN line.
        for (int i = 0; i < kEvFieldCount; ++i) {
            const auto field = static_cast<EvField>(i);
            const auto it = x.constFind(xName(field));
            if (field == EvField::EvUID || it == x.cend())
                continue;
            if (!setFieldText(r, field, *it)) {
                const int line = lineOf(m_lines, xName(field), u"", span);
                result.error = errorAt(
                    line ? line : (span ? m_lines.firstLine[span->begin] : 0),
                    QCoreApplication::translate("IcalImport", "%1 has no valid value: %2").arg(xName(field), *it));
                return false;
            }
        }
        // eventOf leaves SUMMARY out when the name is empty, so a missing SUMMARY keeps whatever
        // name the fields gave.
        if (const char* summary = icalcomponent_get_summary(ev))
            r.setText(EvField::EvName, QString::fromUtf8(summary));
        // Compared with the moment the stored time comes at, which is what a single event skipped by the clock
        // is written as.
        const QDateTime when = toLocal(start, m_local);
        const QDateTime stored = firingMoment(r.date(EvField::EvDate), r.time(EvField::EvTime), m_local);
        // The comparison is to the whole second, because DTSTART carries no milliseconds; a
        // different day or second rewrites the date and time from DTSTART.
        if (when.date() != stored.date() ||
            when.time().msecsSinceStartOfDay() / 1000 != stored.time().msecsSinceStartOfDay() / 1000)
            setWhen(r, when);
        return true;
    }

    // Seconds from the occurrence to the first alarm, and whether there is one.
    std::optional<qint64> alarmOffset(icalcomponent* ev, icaltimetype start, std::optional<QDateTime>& absolute)
    {
        // Only the first VALARM and its first TRIGGER count.
        icalcomponent* alarm = icalcomponent_get_first_component(ev, ICAL_VALARM_COMPONENT);
        if (!alarm)
            return std::nullopt;
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p)
            return std::nullopt;
        const icaltriggertype trigger = icalproperty_get_trigger(p);
        // An absolute trigger is returned through absolute with an offset of 0, and readForeign
        // then places the event at that moment.
        if (!icaltime_is_null_time(trigger.time)) {
            absolute = toLocal(trigger.time, m_local);
            return qint64{0};
        }
        // A relative trigger is a signed duration in seconds from the start; for example, -PT15M
        // gives -900.
        qint64 offset = icaldurationtype_as_int(trigger.duration);
        icalparameter* related = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
        // With RELATED=END the event's length is added. For example, an hour-long event with
        // TRIGGER;RELATED=END:-PT15M gives 3600 - 900 = 2700 seconds after the start. Without an
        // end, the offset stays relative to the start.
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
        // Every flag is set explicitly, so the record starts as an active, single, kept
        // notification.
        r.setNumber(EvField::EvType, EvNotification);
        r.setText(EvField::EvName, fromUtf8(icalcomponent_get_summary(ev)));
        r.setFlag(EvField::EvRec, false);
        r.setFlag(EvField::EvDelete, false);
        r.setFlag(EvField::EVRecUseFinDate, false);
        r.setFlag(EvField::EvInactive, false);
        const QDateTime startLocal = toLocal(start, m_local);
        std::optional<QDateTime> absolute;
        const std::optional<qint64> offset = alarmOffset(ev, start, absolute);
        // An event without an alarm is still imported, at its start since the shift becomes 0, but
        // it comes switched off.
        if (!offset) {
            r.setFlag(EvField::EvInactive, true);
            result.report.append(
                QCoreApplication::translate("IcalImport", "%1: has no alarm, so it comes switched off at its start")
                    .arg(nameOf(r)));
        }
        const qint64 shift = offset.value_or(0);
        icalproperty* rrule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
        // A single event fires at the absolute trigger, or else at the start plus the shift; for
        // example, a 09:00 start with -900 gives 08:45.
        if (!rrule) {
            setWhen(r, absolute.value_or(startLocal.addSecs(shift)));
            return;
        }
        const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
        const QString ruleText = fromUtf8(icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&rule)));
        // why holds the first reason the rule cannot be kept. If it is still empty after every
        // check, the repetition is kept.
        QString why;
        std::optional<Period> period = exactPeriod(rule, startLocal);
        // The reasons are tried in this order: an absolute alarm, a rule without an exact period,
        // a period of whole days whose start is in a named zone other than the local one, and
        // EXDATE or RDATE entries. A period of hours or minutes is kept across zones.
        if (absolute)
            why = QCoreApplication::translate("IcalImport", "its alarm is at a fixed moment");
        else if (!period)
            why = QCoreApplication::translate("IcalImport", "the program cannot repeat it exactly");
        else if (start.zone && start.zone != icaltimezone_get_utc_timezone() && !isLocalZone(start.zone, m_local) &&
                 period->minutes % 1440 == 0)
            why = QCoreApplication::translate("IcalImport", "it repeats in another time zone");
        else if (icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY) ||
                 icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY))
            why = QCoreApplication::translate("IcalImport", "it has added or left-out dates");
        // The end of the rule matters only to a repetition that is kept.
        const IcalRuleWalk::Occurrences occ =
            IcalRuleWalk::walk(ev, start, m_local, shift, m_context.now, why.isEmpty(), m_stepsLeft);
        // A walk that gives up replaces any earlier reason.
        if (!occ.walked)
            why = QCoreApplication::translate("IcalImport", "its occurrences cannot be worked out");
        // occ.due is used when it is set, else occ.last when it is valid, else the start plus the
        // shift.
        const QDateTime next = occ.due ? *occ.due : occ.last.isValid() ? occ.last : startLocal.addSecs(shift);
        setWhen(r, next);
        if (why.isEmpty()) {
            setPeriod(r, *period);
            // COUNT or UNTIL makes the rule finite; a rule with neither repeats without a finish
            // day.
            const bool finite = rule.count > 0 || !icaltime_is_null_time(rule.until);
            if (finite) {
                // Unless the walk reached the rule's end, no finish day can be placed.
                if (!occ.ended) {
                    why = QCoreApplication::translate("IcalImport", "its end lies too far ahead to be worked out");
                } else {
                    // The finish day must let the last occurrence through and refuse the one after it.
                    const QDateTime lastOcc = occ.last.isValid() ? occ.last : next;
                    EventRecord probe = r;
                    setWhen(probe, lastOcc);
                    // The finish counts as that day's midnight, so the last occurrence's own day
                    // is used only when that occurrence is exactly at midnight, and otherwise the
                    // day after. For example, a last occurrence on 2024-03-05 at 10:00 gives
                    // 2024-03-06.
                    const QDate finish = lastOcc.time() == QTime(0, 0) ? lastOcc.date() : lastOcc.date().addDays(1);
                    // The probe is the record moved to its last occurrence. The finish day works
                    // only if the occurrence after it comes later than the finish midnight. For
                    // example, an hourly rule ending at 10:00 would next fire at 11:00, before
                    // midnight, so no whole day cuts there.
                    if (firingMoment(finish, 0, m_local) < nextOf(probe, m_local)) {
                        r.setFlag(EvField::EVRecUseFinDate, true);
                        r.setDate(EvField::EvRecFinDate, finish);
                    } else {
                        why = QCoreApplication::translate("IcalImport", "its end falls between two days");
                    }
                }
            }
        }
        // Any reason drops the repetition: the event is kept once, at next, with a report line
        // quoting the original rule.
        if (!why.isEmpty()) {
            clearRepetition(r);
            result.report.append(QCoreApplication::translate(
                                     "IcalImport", "%1: repeats by %2, which was simplified (%3): imported once, at %4")
                                     .arg(nameOf(r), ruleText, why, whenText(next)));
        }
    }

    const Context& m_context;
    // The local zone, resolved once from the context and used for every conversion.
    QTimeZone m_local;
    Lines m_lines;
    // VEVENT spans from structureOf, in the same order as run's event index.
    QList<Span> m_spans;
    // Filled as each series is read; since moved occurrences are read last, each of them can find
    // any series in the file.
    QHash<QString, QString> m_seriesNames; // by UID
    // One budget for the whole file, handed to each IcalRuleWalk::walk in turn.
    int m_stepsLeft = IcalRuleWalk::kMaxStepsPerFile;
};

} // namespace

// A fresh Importer for each call, so nothing read from one file carries into the next.
ImportResult calendarFrom(const QByteArray& data, const Context& context)
{
    return Importer(context).run(data);
}

} // namespace IcalImport
