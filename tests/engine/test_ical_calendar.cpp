// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_origin.h"
#include "engine/ical_calendar.h"
#include "engine/recurrence.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// Name of the machine that every Context in this file claims to run on. The round trip compares
// each record's host against it to decide which events should come back switched off.
const QString kMachine = u"machine-a"_s;

// The fixed now is noon on Saturday 9 May 2026 in Berlin, so the next occurrence chosen for a
// foreign series is reproducible. A weekly Monday series lands on 11 May, and a daily 09:00 series
// on 10 May, because 09:00 on 9 May has already passed.
ICalendar::Context context(QDateTime now = QDateTime(QDate(2026, 5, 9), QTime(12, 0), QTimeZone("Europe/Berlin")))
{
    return {kMachine, now, u"Europe/Berlin"_s};
}

// The uid always replaces the record's UID. An empty host leaves EvHost as the record had it, so
// for a fresh EventRecord it stays null rather than becoming empty text.
EventRecord withIdentity(EventRecord r, const QString& uid, const QString& host = QString())
{
    r.setText(EvField::EvUID, uid);
    if (!host.isEmpty())
        r.setText(EvField::EvHost, host);
    return r;
}

// Builds a repeating notification whose step is the given months, days, hours and minutes taken
// together. With an invalid finish, the finish-date flag is false and EvRecFinDate is left
// untouched.
EventRecord repeating(const QString& uid, QDate date, QTime time, int months, int days, int hours, int minutes,
                      QDate finish = QDate())
{
    // The uid is also passed as simpleRecord's text, and the time goes in as milliseconds since
    // midnight, the unit that EvTime keeps.
    EventRecord r = simpleRecord(uid, date, time.msecsSinceStartOfDay());
    r.setText(EvField::EvUID, uid);
    r.setNumber(EvField::EvType, EvNotification);
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecMonths, months);
    r.setNumber(EvField::EvRecDays, days);
    r.setNumber(EvField::EvRecHours, hours);
    r.setNumber(EvField::EvRecMinutes, minutes);
    // The flag is set in both cases, false as well as true, so the field is never left null
    // whichever way the finish is given.
    r.setFlag(EvField::EVRecUseFinDate, finish.isValid());
    if (finish.isValid())
        r.setDate(EvField::EvRecFinDate, finish);
    return r;
}

// The occurrences the program itself goes through, as FinishFiredEvent would, up to `count`.
QStringList ownOccurrences(EventRecord r, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i) {
        // As wall-clock text: a time skipped by daylight saving is still an occurrence here.
        out << r.date(EvField::EvDate).toString(Qt::ISODate) + u'T' +
                   QTime::fromMSecsSinceStartOfDay(r.time(EvField::EvTime)).toString(u"HH:mm:ss"_s);
        // Each pass records the current occurrence before stepping, so the start itself is always
        // in the list, even when it lies past the finish day. r is a copy, so the caller's record
        // is not advanced.
        const Occurrence next = NextOccurrence(r);
        // Stops once the next occurrence lies after the midnight that starts the finish day. A
        // daily 09:00 series from 9 May finishing 20 May keeps 9 to 19 May, 11 in all; a midnight
        // series finishing 12 May keeps 9 to 12 May, 4 in all.
        if (r.flag(EvField::EVRecUseFinDate) && next > Occurrence{r.day(EvField::EvRecFinDate), 0})
            break;
        r.setDay(EvField::EvDate, next.day);
        r.setTime(EvField::EvTime, next.msecs);
    }
    return out;
}

QString writeTemp(const QTemporaryDir& dir, const QByteArray& data)
{
    // Always the same file name, so a second call in the same directory overwrites the first file.
    const QString path = dir.filePath(u"events.ics"_s);
    writeBytes(path, data);
    return path;
}

// Every record field but the ones named, as text, for a readable comparison.
QString fieldsOf(const EventRecord& r)
{
    QStringList out;
    // Walks the fields by index from 0 to kEvFieldCount - 1 and casts each to EvField, so they are
    // listed in enum order.
    for (int i = 0; i < kEvFieldCount; ++i) {
        const auto f = static_cast<EvField>(i);
        // A null field shows as <null>, so a field set to 0 or to empty text differs from one
        // never set. Newlines are escaped so that each field stays on one line of a failure
        // message.
        out << EventFields::info(f).name.toString() + u'=' +
                   (r.isNull(f) ? u"<null>"_s : r.value(f).toString().replace(u'\n', u"\\n"_s));
    }
    // Joined with the unit separator so that compareFields can split the same text back into one
    // entry per field.
    return out.join(u'\x1f');
}

void compareFields(const EventRecord& actual, const EventRecord& expected)
{
    // Compares field by field rather than as whole strings, so a failing QCOMPARE shows only the
    // one field that differs.
    const QStringList a = fieldsOf(actual).split(u'\x1f');
    const QStringList e = fieldsOf(expected).split(u'\x1f');
    // Loops over the expected list. a.value(i) yields an empty string past the end of a shorter
    // list, so a missing field fails instead of being read out of range.
    for (int i = 0; i < e.size(); ++i)
        QCOMPARE(a.value(i), e[i]);
}

QByteArray foreign(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n" + events + "END:VCALENDAR\r\n";
}
} // namespace

// QtTest runs each private slot as a test. A slot ending in _data runs first and fills the rows
// that its namesake reads with QFETCH.
class TestICalCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Written and read back, every field of every event is as it was, nulls included; an event that could act on
    // this machine comes switched off, with a line in the report.
    void roundTripKeepsEveryField()
    {
        QList<EventRecord> records;
        for (int i = 0; i < 8; ++i) {
            // Odd indexes get host "*" and even ones machine-b, so both host texts go through the
            // round trip across types 0 to 7.
            EventRecord r = withIdentity(fullRecord(i), u"uid-%1"_s.arg(i), i % 2 ? u"*"_s : u"machine-b"_s);
            r.setNumber(EvField::EvType, i);
            // Every event starts active, so any EvInactive that is true on the way back was set by
            // the import.
            r.setFlag(EvField::EvInactive, false);
            r.setNumber(EvField::EvLate, 5 * i); // 0 as well: a set 0 stays set
            records << r;
        }
        // A record with nothing but a UID checks that null fields stay null instead of coming back
        // as defaults.
        EventRecord odd = withIdentity(EventRecord(), u"only-uid"_s);
        records << odd;
        // The summary carries a comma, a semicolon, a quote, a backslash and non-ASCII characters
        // to test escaping. 02:30:00.123 on 29 March 2026 is a time the Berlin clock skips, and
        // the milliseconds must survive as well.
        EventRecord texts = withIdentity(simpleRecord(u"Tea, milk; \"two\" \\ sugar \u00e9\u6f22"_s, QDate(2026, 3, 29),
                                                      2 * 3'600'000 + 30 * 60'000 + 123),
                                         u"texts@example.org"_s);
        // A body with a line holding only a dot, a literal backslash-n and real newlines, all of
        // which must come back told apart.
        texts.setText(EvField::EvMMBody, u"line one\n.\nline, three; with \\n and \n end"_s);
        texts.setText(EvField::EvCS, u"/sounds/a kettle.wav"_s);
        texts.setNumber(EvField::EvType, EvMailMessage); // no host: this machine's
        records << texts;

        // Export and import use the same context, so the host and the zone match on both sides.
        const QByteArray data = ICalendar::exportCalendar(records, context());
        const ICalendar::ImportResult back = ICalendar::importCalendar(data, context());
        QVERIFY2(back.ok(), qPrintable(back.error));
        QCOMPARE(back.records.size(), records.size());
        int switchedOff = 0;
        for (int i = 0; i < records.size(); ++i) {
            EventRecord expected = records[i];
            if (expected.text(EvField::EvHost).isEmpty() && EventOrigin::isActingType(expected.number(EvField::EvType)))
                expected.setText(EvField::EvHost, kMachine); // the host is made explicit for other machines
            // Mirrors the switch-off rule: an active event of an acting type that performs here is
            // expected back inactive, and each such event adds one report line.
            if (EventOrigin::performsHere(expected, kMachine) &&
                EventOrigin::isActingType(expected.number(EvField::EvType)) && !expected.flag(EvField::EvInactive)) {
                expected.setFlag(EvField::EvInactive, true);
                ++switchedOff;
            }
            compareFields(back.records[i], expected);
        }
        // At least two events must be switched off, so the report check below cannot pass with
        // both counts at zero.
        QVERIFY(switchedOff >= 2);
        QCOMPARE(back.report.size(), switchedOff);
        QVERIFY(back.report.join(u'\n').contains(u"switched off"_s));
    }

    // Another program reads every exported file, and repeats each exactly expressible event on the same first 20
    // occurrences as the program itself does, across month ends, leap days and changes of daylight saving time.
    void otherProgramsSeeTheSameOccurrences()
    {
        // The first 20 steps of these series cross Berlin's clock changes of 29 March and 25
        // October 2026, month ends and leap years. The last two series stop on a finish day.
        const QList<EventRecord> shapes = {
            repeating(u"every-15-min-over-autumn-dst"_s, QDate(2026, 10, 25), QTime(1, 0), 0, 0, 0, 15),
            repeating(u"hourly-over-autumn-dst"_s, QDate(2026, 10, 25), QTime(0, 30), 0, 0, 1, 0),
            repeating(u"daily-over-dst"_s, QDate(2026, 3, 20), QTime(9, 0), 0, 1, 0, 0),
            repeating(u"two-days-three-hours"_s, QDate(2026, 3, 27), QTime(22, 0), 0, 2, 3, 0),
            repeating(u"ninety-minutes"_s, QDate(2026, 10, 24), QTime(23, 45), 0, 0, 1, 30),
            repeating(u"weekly"_s, QDate(2026, 3, 23), QTime(7, 15), 0, 7, 0, 0),
            repeating(u"monthly-15th"_s, QDate(2026, 1, 15), QTime(10, 0), 1, 0, 0, 0),
            repeating(u"quarterly-28th"_s, QDate(2026, 11, 28), QTime(10, 0), 3, 0, 0, 0),
            repeating(u"yearly-1-march"_s, QDate(2027, 3, 1), QTime(0, 0), 12, 0, 0, 0),
            repeating(u"daily-with-finish"_s, QDate(2026, 5, 9), QTime(9, 0), 0, 1, 0, 0, QDate(2026, 5, 20)),
            repeating(u"at-midnight-onto-finish"_s, QDate(2026, 5, 9), QTime(0, 0), 0, 1, 0, 0, QDate(2026, 5, 12)),
        };
        // Every shape must be one the program calls exactly expressible, or comparing its
        // occurrences with another program's would prove nothing.
        for (const EventRecord& r : shapes)
            QVERIFY2(ICalendar::recurrenceCaveat(r).isEmpty(), qPrintable(r.text(EvField::EvUID)));
        QTemporaryDir dir;
        const QString path = writeTemp(dir, ICalendar::exportCalendar(shapes, context()));
        QProcess python;
        // The script gets the file path and a count of 20, and its output is read as one "uid
        // occurrence" line per occurrence.
        python.start(u"/usr/bin/python3"_s, {QFINDTESTDATA("ical_occurrences.py"), path, u"20"_s});
        QVERIFY(python.waitForFinished(60'000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QHash<QString, QStringList> theirs;
        for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            // Lines that do not split into exactly two parts, such as the empty one after the
            // final newline, are skipped.
            if (parts.size() == 2)
                theirs[QString::fromUtf8(parts[0])] << QString::fromUtf8(parts[1]);
        }
        for (const EventRecord& r : shapes) {
            const QString uid = r.text(EvField::EvUID);
            const QStringList ours = ownOccurrences(r, 20);
            const QStringList other = theirs.value(uid);
            // Each occurrence is compared with the uid in front, so a failure names the series.
            // The size check after the loop catches any extra occurrences the other program gives.
            for (int i = 0; i < ours.size(); ++i)
                QCOMPARE(uid + u' ' + other.value(i), uid + u' ' + ours[i]);
            QCOMPARE(other.size(), ours.size());
        }
        // The finish rule gives 11 days (9 to 19 May) and 4 days (9 to 12 May). These fixed counts
        // pin the other program's results even if ownOccurrences itself were to drift.
        QCOMPARE(theirs.value(u"daily-with-finish"_s).size(), 11);
        QCOMPARE(theirs.value(u"at-midnight-onto-finish"_s).size(), 4);
    }

    // Written in any zone the system knows (offsets of half and quarter hours, rules that changed over the years,
    // the year 2037 where libical's own zone rules end), with events from 1970 to 2100: the file reads back into
    // the very same events, and another program reads it and repeats its events.
    void everyZoneRoundTrips()
    {
        // Events at the first moment of 1970 and the last minute of 2100, plus series starting in
        // 2000, 2036 and 2037, stretch each zone's rules across the whole range.
        const QList<EventRecord> records = {
            withIdentity(simpleRecord(u"1970"_s, QDate(1970, 1, 1), 0), u"first"_s),
            repeating(u"daily-at-2-30"_s, QDate(2036, 3, 29), QTime(2, 30), 0, 1, 0, 0),
            repeating(u"monthly"_s, QDate(2000, 1, 15), QTime(9, 0), 1, 0, 0, 0),
            repeating(u"hourly-2037"_s, QDate(2037, 3, 7), QTime(23, 0), 0, 0, 1, 0, QDate(2037, 11, 10)),
            withIdentity(simpleRecord(u"2100"_s, QDate(2100, 12, 31), (23 * 60 + 59) * 60'000), u"last"_s),
        };
        QTemporaryDir dir;
        QStringList files;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QString zone = QString::fromUtf8(id);
            // now is built without a zone, so it is in the system's local time, while the zone
            // text changes on each pass.
            const ICalendar::Context c{kMachine, QDateTime(QDate(2026, 5, 9), QTime(12, 0)), zone};
            const QByteArray data = ICalendar::exportCalendar(records, c);
            const ICalendar::ImportResult back = ICalendar::importCalendar(data, c);
            QVERIFY2(back.ok(), qPrintable(zone + u": "_s + back.error));
            QCOMPARE(back.records.size(), records.size());
            for (int i = 0; i < records.size(); ++i)
                QCOMPARE(zone + u' ' + fieldsOf(back.records[i]), zone + u' ' + fieldsOf(records[i]));
            // Zone ids contain slashes, which would name subdirectories, so they become tildes in
            // the file name.
            files << dir.filePath(QString(zone).replace(u'/', u'~') + u".ics"_s);
            writeBytes(files.last(), data);
        }
        // More than 300 zones must have been written, so a system with few or no zones fails
        // instead of passing on a nearly empty loop.
        QVERIFY(files.size() > 300);
        // The day after the hourly event's start, 8 March 2037 (the day the clocks change in America): every hour.
        QProcess python;
        // One python3 process is given every file after the inline script. For each file it counts
        // the hourly-2037 occurrences in the 24 hours from its start, and prints the path when
        // fewer than 23 are found.
        python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, uR"(
import sys, datetime, icalendar, recurring_ical_events
for path in sys.argv[1:]:
    calendar = icalendar.Calendar.from_ical(open(path, "rb").read())
    hourly = [e for e in calendar.walk("VEVENT") if e["UID"] == "hourly-2037"][0]
    start = hourly.decoded("DTSTART")
    found = recurring_ical_events.of(calendar).between(start, start + datetime.timedelta(hours=24))
    if len([e for e in found if e["UID"] == "hourly-2037"]) < 23:
        print(path, len(found))
)"_s} + files);
        QVERIFY(python.waitForFinished(300'000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        // Any printed path fails the test here, because the output must be empty.
        QCOMPARE(python.readAllStandardOutput(), QByteArray());
    }

    // What other programs read from an export is what happens here: a switched-off event reminds of nothing, a
    // finish day before the second occurrence leaves one occurrence, a single event at a time the clock skips is
    // written at the moment it comes. Each still reads back as it was.
    void exportSaysWhatHappensHere_data()
    {
        QTest::addColumn<EventRecord>("record");
        // Bytes that must appear in the exported VEVENT; absent holds bytes that must not appear.
        QTest::addColumn<QByteArray>("present");
        QTest::addColumn<QByteArray>("absent");
        // An inactive daily series is still written with its rule, but without a VALARM.
        EventRecord off = repeating(u"off"_s, QDate(2026, 6, 1), QTime(9, 0), 0, 1, 0, 0);
        off.setFlag(EvField::EvInactive, true);
        QTest::newRow("switched off: no alarm") << off << QByteArray("RRULE:FREQ=DAILY") << QByteArray("VALARM");
        // With a finish before the start, the alarm stays and the RRULE goes.
        QTest::newRow("finish before the start: once")
            << repeating(u"early-finish"_s, QDate(2026, 6, 10), QTime(9, 0), 0, 1, 0, 0, QDate(2026, 6, 1))
            << QByteArray("BEGIN:VALARM") << QByteArray("RRULE");
        // With the finish on the start day itself, the next daily step (11 June) is already past
        // it, so only one occurrence is written.
        QTest::newRow("finish before the second occurrence: once")
            << repeating(u"one-day"_s, QDate(2026, 6, 10), QTime(9, 0), 0, 1, 0, 0, QDate(2026, 6, 10))
            << QByteArray("DTSTART") << QByteArray("RRULE");
        // 28 March 2027 is the last Sunday of March, when Berlin's clocks jump from 02:00 to
        // 03:00. 02:30 does not exist that day, so 03:00 is expected.
        EventRecord gap = withIdentity(simpleRecord(u"Gap"_s, QDate(2027, 3, 28), (2 * 60 + 30) * 60'000), u"gap"_s);
        gap.setNumber(EvField::EvType, EvNotification);
        QTest::newRow("single event in the spring gap: at the gap's end")
            << gap << QByteArray("20270328T030000") << QByteArray("20270328T023000");
    }
    void exportSaysWhatHappensHere()
    {
        QFETCH(EventRecord, record);
        QFETCH(QByteArray, present);
        QFETCH(QByteArray, absent);
        const QByteArray data = ICalendar::exportCalendar({record}, context());
        // Only the text from the first VEVENT onward is searched, so nothing written before it,
        // such as a zone definition with its own DTSTART or RRULE lines, can satisfy or break the
        // check.
        const QByteArray event = data.mid(data.indexOf("BEGIN:VEVENT"));
        QVERIFY2(event.contains(present) && !event.contains(absent), event.constData());
        const ICalendar::ImportResult back = ICalendar::importCalendar(data, context());
        QVERIFY2(back.ok(), qPrintable(back.error));
        // Read back, the record must equal the one given, whatever the export wrote for other
        // programs.
        compareFields(back.records.value(0), record);
    }

    // A daily event at a time the local clock skips once a year comes at the gap's end here; other programs put it
    // after the gap, and the program says so.
    void skippedTimeHasACaveat()
    {
        const EventRecord daily = repeating(u"d"_s, QDate(2026, 6, 1), QTime(2, 30), 0, 1, 0, 0);
        // recurrenceCaveat gets no context, so the system zone decides. A caveat is expected
        // exactly when that zone has daylight time, and the test holds on systems with or without
        // it.
        QCOMPARE(!ICalendar::recurrenceCaveat(daily).isEmpty(), QTimeZone::systemTimeZone().hasDaylightTime());
        // The same series at 09:00 must have no caveat, which shows the caveat comes from the
        // skipped time and not from daily repetition as such.
        QVERIFY(ICalendar::recurrenceCaveat(repeating(u"d"_s, QDate(2026, 6, 1), QTime(9, 0), 0, 1, 0, 0)).isEmpty());
    }

    // Where other programs cannot repeat an event the same way, the program says what they show.
    void inexactRepetitionsHaveACaveat_data()
    {
        QTest::addColumn<EventRecord>("record");
        // Starting on 31 January, a monthly series meets months without a 31st.
        QTest::newRow("month end") << repeating(u"a"_s, QDate(2026, 1, 31), QTime(9, 0), 1, 0, 0, 0);
        // Starting on 30 March, a monthly series meets February, which has no 30th.
        QTest::newRow("day 30") << repeating(u"b"_s, QDate(2026, 3, 30), QTime(9, 0), 1, 0, 0, 0);
        // A step of one month plus one day.
        QTest::newRow("months and days") << repeating(u"c"_s, QDate(2026, 1, 5), QTime(9, 0), 1, 1, 0, 0);
    }
    void inexactRepetitionsHaveACaveat()
    {
        QFETCH(EventRecord, record);
        QVERIFY(!ICalendar::recurrenceCaveat(record).isEmpty());
        const ICalendar::ImportResult back =
            ICalendar::importCalendar(ICalendar::exportCalendar({record}, context()), context());
        QVERIFY(back.ok());
        compareFields(back.records.value(0), record); // still exact for the program itself
    }

    // Events of other programs: a notification at the alarm's moment; repetitions the program can follow exactly
    // are kept, the others are placed once at their next occurrence, with a line in the report.
    void foreignEvents_data()
    {
        QTest::addColumn<QByteArray>("vevent");
        QTest::addColumn<QString>("when");   // local
        QTest::addColumn<QString>("period"); // months/days/hours/minutes, or "" for a one-off
        QTest::addColumn<QString>("finish"); // finish date, or ""
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<QString>("reportPart"); // "" for no report line

        // Every row shares UID x1 and the summary Dentist, which foreignEvents checks each time.
        const QByteArray head = "BEGIN:VEVENT\r\nUID:x1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Dentist\r\n";
        const QByteArray alarm15 =
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
        // 08:00 UTC on 1 June is 10:00 in Berlin summer time, so 15 minutes before gives 09:45.
        QTest::newRow("alarm 15 minutes before, UTC start")
            << head + "DTSTART:20260601T080000Z\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-06-01 09:45"_s << QString() << QString() << false << QString();
        // Without a VALARM, the event sits at its start, inactive, with a report line.
        QTest::newRow("no alarm: switched off at start")
            << head + "DTSTART:20260601T100000\r\nEND:VEVENT\r\n"
            << u"2026-06-01 10:00"_s << QString() << QString() << true << u"no alarm"_s;
        // The series runs on Mondays from 5 January. The first Monday after Saturday 9 May at noon
        // is 11 May, so the alarm is at 09:45 with a 7-day step.
        QTest::newRow("weekly, moved to the next occurrence")
            << head + "DTSTART:20260105T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-11 09:45"_s << u"0/7/0/0"_s << QString() << false << QString();
        // Five days from 8 May end on 12 May, and the next one after now is 10 May at 09:00, alarm
        // 08:45. The finish is 13 May because only occurrences up to the midnight starting the
        // finish day are kept.
        QTest::newRow("daily with a count: a finish day")
            << head + "DTSTART:20260508T090000\r\nRRULE:FREQ=DAILY;COUNT=5\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-10 08:45"_s << u"0/1/0/0"_s << u"2026-05-13"_s << false << QString();
        // Monday and Wednesday cannot be one fixed step, so the event is placed once, on Monday 11
        // May, with a report line naming the rule.
        QTest::newRow("two weekdays: simplified")
            << head + "DTSTART:20260504T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-11 09:45"_s << QString() << QString() << false << u"FREQ=WEEKLY"_s;
        // The next 31st after 9 May is 31 May, and the event is placed there once.
        QTest::newRow("monthly on the 31st: simplified")
            << head + "DTSTART:20260131T100000\r\nRRULE:FREQ=MONTHLY\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-31 09:45"_s << QString() << QString() << false << u"simplified"_s;
        // From 1 January 2001 00:00 UTC to 10:00 UTC on 9 May 2026 is 9,259 days, or 222,226
        // hours. The next multiple of 7 is 222,229, which is 13:00 UTC or 15:00 in Berlin, so the
        // alarm is at 14:45.
        QTest::newRow("every 7 hours since 2001: the next one in step")
            << head + "DTSTART:20010101T000000Z\r\nRRULE:FREQ=HOURLY;INTERVAL=7\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-09 14:45"_s << u"0/0/7/0"_s << QString() << false << QString();
        // The file carries its own zone definition, and the start is tied to it by TZID. The
        // weekly series lands on Monday 11 May, like the floating one above.
        QTest::newRow("weekly in the local zone, as khal writes it")
            << "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
               "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
               "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
               "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
               "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n" +
                   head + "DTSTART;TZID=Europe/Berlin:20260105T100000\r\nRRULE:FREQ=WEEKLY\r\n" + alarm15 +
                   "END:VEVENT\r\n"
            << u"2026-05-11 09:45"_s << u"0/7/0/0"_s << QString() << false << QString();
        // A count that takes more than an event's walk from its start to now is counted by whole cycles: the next
        // occurrence and the last one are those the rule gives.
        QTest::newRow("daily, 2000 times since 2022: the next one and the last day")
            << head + "DTSTART:20220103T090000\r\nRRULE:FREQ=DAILY;COUNT=2000\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-10 08:45"_s << u"0/1/0/0"_s << u"2027-06-26"_s << false << QString();
        // 1,500 daily occurrences from 1 January 2020 end 1,499 days later, on 8 February 2024,
        // which is before now. The event therefore sits at its last occurrence with alarm 08:45
        // and finish 9 February.
        QTest::newRow("daily, 1500 times since 2020: ended, at its last")
            << head + "DTSTART:20200101T090000\r\nRRULE:FREQ=DAILY;COUNT=1500\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2024-02-08 08:45"_s << u"0/1/0/0"_s << u"2024-02-09"_s << false << QString();
        // Three weekdays cannot be one fixed step, so the event is placed once on Monday 11 May.
        QTest::newRow("three weekdays, 1500 times since 2019: the next one")
            << head + "DTSTART:20190107T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=1500\r\n" + alarm15 +
                   "END:VEVENT\r\n"
            << u"2026-05-11 09:45"_s << QString() << QString() << false << u"cannot repeat it exactly"_s;
        // 100,000 steps of 7 hours reach 699,993 hours past the start. The event is placed once at
        // the same next occurrence as the unbounded 7-hourly row, with a report line.
        QTest::newRow("every 7 hours, 100000 times since 2001: its end is worked out")
            << head + "DTSTART:20010101T000000Z\r\nRRULE:FREQ=HOURLY;INTERVAL=7;COUNT=100000\r\n" + alarm15 +
                   "END:VEVENT\r\n"
            << u"2026-05-09 14:45"_s << QString() << QString() << false << u"its end falls between two days"_s;
        // The last occurrence comes 1,599 months (133 years and 3 months) after March 1900, on 15
        // June 2033, so the finish is 16 June. The next one after now is 15 May.
        QTest::newRow("monthly, 1600 times since 1900: the next one and the last day")
            << head + "DTSTART:19000315T100000\r\nRRULE:FREQ=MONTHLY;COUNT=1600\r\n" + alarm15 + "END:VEVENT\r\n"
            << u"2026-05-15 09:45"_s << u"1/0/0/0"_s << u"2033-06-16"_s << false << QString();
        // With no alarm, the event is inactive and placed at now (12:00), with a report line
        // naming the frequency.
        QTest::newRow("every second since the year 1: once, now")
            << head + "DTSTART:00010101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"
            << u"2026-05-09 12:00"_s << QString() << QString() << true << u"FREQ=SECONDLY"_s;
        // February never has a 30th, so no occurrence exists. The event stays at its start, 1
        // January at 10:00, with the alarm at 09:45.
        QTest::newRow("a rule that never comes: once, at its start")
            << head + "DTSTART:20260101T100000\r\nRRULE:FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=30\r\n" + alarm15 +
                   "END:VEVENT\r\n"
            << u"2026-01-01 09:45"_s << QString() << QString() << false << u"cannot be worked out"_s;
        // A date-only start means midnight on 1 June, and six hours before that is 18:00 on 31
        // May.
        QTest::newRow("all-day with alarm the evening before")
            << head + "DTSTART;VALUE=DATE:20260601\r\n" +
                   "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT6H\r\nEND:VALARM\r\n" +
                   "END:VEVENT\r\n"
            << u"2026-05-31 18:00"_s << QString() << QString() << false << QString();
    }
    void foreignEvents()
    {
        QFETCH(QByteArray, vevent);
        QFETCH(QString, when);
        QFETCH(QString, period);
        QFETCH(QString, finish);
        QFETCH(bool, inactive);
        QFETCH(QString, reportPart);
        const ICalendar::ImportResult result = ICalendar::importCalendar(foreign(vevent), context());
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.records.size(), 1);
        const EventRecord& r = result.records.first();
        QCOMPARE(r.text(EvField::EvUID), u"x1"_s);
        QCOMPARE(r.text(EvField::EvName), u"Dentist"_s);
        QCOMPARE(r.number(EvField::EvType), int(EvNotification));
        // Date and time are joined as wall-clock text, so the comparison does not depend on any
        // zone.
        QCOMPARE(QDateTime(r.date(EvField::EvDate), QTime::fromMSecsSinceStartOfDay(r.time(EvField::EvTime)))
                     .toString(u"yyyy-MM-dd HH:mm"_s),
                 when);
        // A one-off must have EvRec false. A series must match the months/days/hours/minutes text
        // exactly.
        QCOMPARE(r.flag(EvField::EvRec), !period.isEmpty());
        if (!period.isEmpty()) {
            QCOMPARE(u"%1/%2/%3/%4"_s.arg(r.number(EvField::EvRecMonths))
                         .arg(r.number(EvField::EvRecDays))
                         .arg(r.number(EvField::EvRecHours))
                         .arg(r.number(EvField::EvRecMinutes)),
                     period);
        }
        QCOMPARE(r.flag(EvField::EVRecUseFinDate), !finish.isEmpty());
        if (!finish.isEmpty())
            QCOMPARE(r.date(EvField::EvRecFinDate).toString(Qt::ISODate), finish);
        QCOMPARE(r.flag(EvField::EvInactive), inactive);
        // With no report part expected, the report must be empty. Otherwise the part may sit in
        // any line, but the last line must name the event's summary.
        if (reportPart.isEmpty()) {
            QVERIFY2(result.report.isEmpty(), qPrintable(result.report.join(u'\n')));
        } else {
            QVERIFY2(result.report.join(u'\n').contains(reportPart) && result.report.last().contains(u"Dentist"_s),
                     qPrintable(result.report.join(u'\n')));
        }
    }

    // An occurrence moved in another program (a second VEVENT of the same UID with a RECURRENCE-ID, given before
    // its series or after it) leaves its series in place and comes as a single event of its own, named as the
    // series, at its new moment; importing the file again finds both again.
    void movedOccurrenceKeepsItsSeries_data()
    {
        QTest::addColumn<bool>("movedFirst");
        QTest::newRow("series first") << false;
        QTest::newRow("moved occurrence first") << true;
    }
    void movedOccurrenceKeepsItsSeries()
    {
        QFETCH(bool, movedFirst);
        // A PT0S trigger puts the alarm at the occurrence itself.
        const QByteArray alarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n";
        const QByteArray series = "BEGIN:VEVENT\r\nUID:standup\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Standup\r\n"
                                  "DTSTART:20260504T090000\r\nRRULE:FREQ=DAILY\r\n" +
                                  alarm + "END:VEVENT\r\n";
        // Same UID with a RECURRENCE-ID: the 12 May 09:00 occurrence is moved to 10:30. It has no
        // SUMMARY, so its name must come from the series.
        const QByteArray moved = "BEGIN:VEVENT\r\nUID:standup\r\nDTSTAMP:20260101T000000Z\r\n"
                                 "RECURRENCE-ID:20260512T090000\r\nDTSTART:20260512T103000\r\n" +
                                 alarm + "END:VEVENT\r\n";
        // Both orders are tried, so pairing the moved occurrence with its series must not depend
        // on the series coming first.
        const QByteArray file = foreign(movedFirst ? moved + series : series + moved);
        const ICalendar::ImportResult result = ICalendar::importCalendar(file, context());
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.records.size(), 2);
        // The series comes first in the result in either file order.
        const EventRecord& daily = result.records[0];
        QCOMPARE(daily.text(EvField::EvUID), u"standup"_s);
        QVERIFY(daily.flag(EvField::EvRec));
        QCOMPARE(daily.number(EvField::EvRecDays), 1);
        QCOMPARE(daily.date(EvField::EvDate), QDate(2026, 5, 10)); // the next one after now
        const EventRecord& once = result.records[1];
        QCOMPARE(once.text(EvField::EvName), u"Standup"_s);
        QVERIFY(!once.flag(EvField::EvRec));
        QCOMPARE(once.date(EvField::EvDate), QDate(2026, 5, 12));
        QCOMPARE(once.time(EvField::EvTime), (10 * 60 + 30) * 60'000);
        // The moved occurrence gets a UID of its own, so it does not clash with the series.
        QVERIFY(!once.text(EvField::EvUID).isEmpty() && once.text(EvField::EvUID) != u"standup"_s);
        QCOMPARE(result.report.size(), 1);
        // The single report line names both the old moment and the new one.
        QVERIFY2(result.report[0].contains(u"2026-05-12 09:00"_s) && result.report[0].contains(u"2026-05-12 10:30"_s),
                 qPrintable(result.report[0]));
        // A second import of the same file must give the moved occurrence the same UID, so
        // repeated imports name it alike.
        const ICalendar::ImportResult again = ICalendar::importCalendar(file, context());
        QCOMPARE(again.records.value(1).text(EvField::EvUID), once.text(EvField::EvUID));
    }

    // A file that is not a valid calendar is refused whole, with the line at fault.
    void invalidFilesNameTheLine_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("line");
        const QByteArray good = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260601T100000\r\nEND:VEVENT\r\n";
        QTest::newRow("not a calendar") << QByteArray("hello\r\n") << 1;
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("bad start value") << foreign(good +
                                                    "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:tomorrow\r\nEND:VEVENT\r\n")
                                         << 10;
        QTest::newRow("line without a property name")
            << foreign(good + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260601T100000\r\nno colon here\r\nEND:VEVENT\r\n")
            << 11;
        QTest::newRow("event without start") << foreign(good + "BEGIN:VEVENT\r\nUID:b\r\nEND:VEVENT\r\n") << 8;
        QTest::newRow("not closed") << foreign(good).chopped(15) << 7;
        QTest::newRow("event left open") << foreign(good + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260601T100000\r\n") << 8;
        QTest::newRow("no such date or time")
            << foreign(good + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20271345T250000Z\r\nEND:VEVENT\r\n") << 10;
        QTest::newRow("no such end of a rule")
            << foreign(good + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260601T100000\r\n"
                              "RRULE:FREQ=DAILY;UNTIL=20261332T000000\r\nEND:VEVENT\r\n")
            << 11;
        QTest::newRow("bad field value")
            << foreign("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260601T100000\r\nX-NUDGEL-EVDATE:2026-13-45\r\n"
                       "END:VEVENT\r\n")
            << 7;
    }
    void invalidFilesNameTheLine()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, line);
        const ICalendar::ImportResult result = ICalendar::importCalendar(data, context());
        QVERIFY(!result.ok());
        // The whole file is refused: no records come back, even where an earlier event was valid.
        QVERIFY(result.records.isEmpty());
        QVERIFY2(result.error.startsWith(u"line %1:"_s.arg(line)), qPrintable(result.error));
    }
};

// Builds main around a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestICalCalendar)
#include "test_ical_calendar.moc"
