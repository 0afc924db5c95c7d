// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"
#include "engine/ical_calendar.h"

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>

// What reading and writing calendar files share: libical objects that free themselves, texts, zones, the
// moments of the event table and the fields' text forms (the same the event file uses).
namespace IcalSupport {

// The properties that carry every field of an event, X-NUDGEL-EVNAME and so on.
inline constexpr QStringView kXPrefix = u"X-NUDGEL-";
// A file larger than this is refused unread.
inline constexpr qsizetype kMaxFileSize = 64 * 1024 * 1024;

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

QByteArray utf8(const QString& text);
// An empty text for a null pointer.
QString fromUtf8(const char* text);

// The local zone of the context (the system's when it names none), and its IANA name.
QTimeZone localZone(const ICalendar::Context& context);
QString localZoneName(const ICalendar::Context& context);
// libical's description of the local zone, or UTC when it has none.
icaltimezone* icalZone(const ICalendar::Context& context);

// A field's value as text, and back; false when the text is no value of the field's type.
QString fieldText(const EventRecord& r, EvField field);
bool setFieldText(EventRecord& r, EvField field, const QString& text);
// The property that carries a field.
QString xName(EvField field);

// A local date and time of day in libical's form, in `zone` (null: floating).
icaltimetype icalLocal(QDate date, int msecs, icaltimezone* zone);
icaltimetype icalUtc(const QDateTime& moment);
// The moment an event comes at a local date and time: a time the clock skips comes at the end of the gap.
QDateTime firingMoment(QDate date, int msecs, const QTimeZone& zone);
// Seconds of a date and time of day read as they stand (no zone), for comparing moments of one frame.
qint64 fieldSeconds(const icaltimetype& t);
// Whether a zone of a file is the local zone, by its name (a file's own description of the zone counts too).
bool isLocalZone(const icaltimezone* zone, const QTimeZone& local);
// A moment of the file as a local date-time; a floating time or a date is taken as local already.
QDateTime toLocal(icaltimetype t, const QTimeZone& local);
void setWhen(EventRecord& r, const QDateTime& when);

// The repetition of an event: whole months, or days, hours and minutes together.
struct Period
{
    int months = 0;
    qint64 minutes = 0;
};
Period periodOf(const EventRecord& r);

} // namespace IcalSupport
