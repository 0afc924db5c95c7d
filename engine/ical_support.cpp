// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ical_support.h"

#include "engine/local_moment.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace IcalSupport {

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QTimeZone localZone(const ICalendar::Context& context)
{
    if (context.zone.isEmpty())
        return QTimeZone::systemTimeZone();
    return QTimeZone(context.zone.toUtf8());
}

QString localZoneName(const ICalendar::Context& context)
{
    return context.zone.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : context.zone;
}

icaltimezone* icalZone(const ICalendar::Context& context)
{
    // libical knows the zone by its IANA name; a zone it does not know, or one it has no
    // description (component) for, gives UTC instead, so the result is never null.
    icaltimezone* zone = icaltimezone_get_builtin_timezone(utf8(localZoneName(context)).constData());
    return zone && icaltimezone_get_component(zone) ? zone : icaltimezone_get_utc_timezone();
}

QString fieldText(const EventRecord& r, EvField field)
{
    // Text and memo fields pass as they stand, dates in ISO form, and numbers and every other kind
    // as decimal text.
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        return r.text(field);
    case FieldKind::Date:
        return r.date(field).toString(Qt::ISODate);
    case FieldKind::Time:
        // A time field holds milliseconds since midnight: 45296789 reads "12:34:56.789", the same
        // form setFieldText parses back.
        return QTime::fromMSecsSinceStartOfDay(r.time(field)).toString(u"HH:mm:ss.zzz"_s);
    default:
        return QString::number(r.number(field));
    }
}

// The inverse of fieldText, so each field's text must use the same form as there; on a text that
// does not parse, the field keeps its value.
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
        // Any text that is not a whole decimal number, an empty one included, leaves the field
        // unchanged and gives false.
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

icaltimetype icalLocal(QDate date, int msecs, icaltimezone* zone)
{
    // Starting from the null time keeps every other member, is_date among them, at its empty
    // value.
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    // Milliseconds below a second are dropped: 45296789 gives 45296 seconds, hour 12, minute 754 %
    // 60 = 34, second 56.
    const int secs = msecs / 1000;
    t.hour = secs / 3600;
    t.minute = secs / 60 % 60;
    t.second = secs % 60;
    t.zone = zone;
    return t;
}

icaltimetype icalUtc(const QDateTime& moment)
{
    // Converted to UTC first, so the fields are UTC's wall clock and the zone set to match.
    const QDateTime utc = moment.toUTC();
    icaltimetype t = icalLocal(utc.date(), utc.time().msecsSinceStartOfDay(), icaltimezone_get_utc_timezone());
    return t;
}

QDateTime firingMoment(QDate date, int msecs, const QTimeZone& zone)
{
    const int at = LocalMoment::firstAtOrAfter(date, msecs, zone);
    // firstAtOrAfter gives -1 when no shown moment is left that day, so the event comes at the
    // start of the next day.
    if (at < 0)
        return date.addDays(1).startOfDay(zone);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(at), zone);
}

qint64 fieldSeconds(const icaltimetype& t)
{
    // The Julian day counts whole days, so two values compare only when both are read in one zone.
    return (QDate(t.year, t.month, t.day).toJulianDay() * 24 + t.hour) * 3600 + t.minute * 60 + t.second;
}

bool isLocalZone(const icaltimezone* zone, const QTimeZone& local)
{
    // UTC and a missing zone never count as the local zone, whatever the local zone is.
    if (!zone || zone == icaltimezone_get_utc_timezone())
        return false;
    // libical's getters take a non-const pointer; they only read here.
    auto* z = const_cast<icaltimezone*>(zone);
    const QByteArray id = local.id();
    if (icaltimezone_get_location(z) == id)
        return true;
    // A TZID may carry the name of the zone data's maker first: "/freeassociation.sourceforge.net/Europe/Berlin".
    const QByteArray tzid = icaltimezone_get_tzid(z);
    return tzid == id || (tzid.startsWith('/') && tzid.endsWith(QByteArray('/' + id)));
}

QDateTime toLocal(icaltimetype t, const QTimeZone& local)
{
    // A date without a time becomes local midnight of that day.
    if (t.is_date)
        return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0), local);
    // A time in the local zone is taken by its wall clock, so that even a moment that daylight saving skips
    // stays as it was written. A leap second reads as the second before it.
    if (!t.zone || isLocalZone(t.zone, local))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, std::min(t.second, 59)), local);
    // A time of any other zone goes through UTC with libical's rules, then to the local zone with
    // Qt's.
    const icaltimetype utc = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
    return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, std::min(utc.second, 59)),
                     QTimeZone::utc())
        .toTimeZone(local);
}

void setWhen(EventRecord& r, const QDateTime& when)
{
    r.setDate(EvField::EvDate, when.date());
    r.setTime(EvField::EvTime, when.time().msecsSinceStartOfDay());
}

Period periodOf(const EventRecord& r)
{
    // Days and hours are folded into minutes, widened first so a large day count cannot overflow
    // an int: 1 day, 2 hours, 3 minutes give 1440 + 120 + 3 = 1563.
    return {r.number(EvField::EvRecMonths), static_cast<qint64>(r.number(EvField::EvRecDays)) * 1440 +
                                                static_cast<qint64>(r.number(EvField::EvRecHours)) * 60 +
                                                r.number(EvField::EvRecMinutes)};
}

} // namespace IcalSupport
