// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/calendar_commands.h"
#include "engine/event_file.h"
#include "engine/event_store.h"
#include "platform/single_instance.h"
#include "tests/support/test_support.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
const QByteArray kDentist = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:abc\r\n"
                            "DTSTART:20270101T100000Z\r\nSUMMARY:Dentist\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                            "DESCRIPTION:x\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Outcome of one command: its exit code and what it wrote to each stream.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Puts a program name in front as the first argument, parses, and runs with both streams writing
// into the returned strings.
Run run(const QStringList& args)
{
    Run r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    const CommandLineRequest request = CommandLine::parse(QStringList{u"nudgel"_s} + args);
    r.code = CalendarCommands::run(request, out, err);
    return r;
}

// The events saved in the default store, read straight from its file.
QList<EventRecord> savedEvents()
{
    return EventFile::read(EventStore::defaultFolder() + u"/nudgel.dat"_s).records;
}
} // namespace

// The slots share one temporary folder, and both run against the same default store.
class TestCalendarCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Imported twice, an event is added once and then updated; exported, it reads back the same.
    void importThenExport()
    {
        const QString in = m_dir.filePath(u"in.ics"_s);
        writeBytes(in, kDentist);
        Run r = run({u"--import"_s, in});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(u"1 events added, 0 updated"_s), qPrintable(r.out));
        QCOMPARE(run({u"--import"_s, in}).out.trimmed(), u"0 events added, 1 updated."_s);
        const QList<EventRecord> saved = savedEvents();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].text(EvField::EvUID), u"abc"_s);
        // 10:00 UTC in the local zone, 10 minutes before.
        const QDateTime alarm =
            QDateTime(QDate(2027, 1, 1), QTime(10, 0), QTimeZone::utc()).toLocalTime().addSecs(-600);
        QCOMPARE(saved[0].date(EvField::EvDate), alarm.date());
        QCOMPARE(saved[0].time(EvField::EvTime), alarm.time().msecsSinceStartOfDay());

        const QString out = m_dir.filePath(u"out.ics"_s);
        r = run({u"--export"_s, out});
        QCOMPARE(r.code, 0);
        QVERIFY(readBytes(out).contains("UID:abc"));
        // Exporting into a folder that doesn't exist ends with exit code 1.
        QCOMPARE(run({u"--export"_s, m_dir.filePath(u"no/such/folder/x.ics"_s)}).code, 1);
    }

    // An invalid file, a missing one, or a running copy: exit code 1 with the reason, and nothing changes.
    void refusals()
    {
        const QList<EventRecord> before = savedEvents();
        const QString bad = m_dir.filePath(u"bad.ics"_s);
        writeBytes(bad, QByteArray(kDentist).replace("DTSTART:20270101T100000Z", "DTSTART:soon"));
        Run r = run({u"--import"_s, bad});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(u"line 6:"_s) && r.err.contains(u"Nothing was imported"_s), qPrintable(r.err));
        QCOMPARE(run({u"--import"_s, m_dir.filePath(u"missing.ics"_s)}).code, 1);
        {
            // Holding the single-instance lock looks like a running copy; the file is made valid
            // again, so only the lock can cause this refusal. The lock is released when the block
            // ends.
            SingleInstance running(u"NUDGEL_MUTEX"_s);
            QVERIFY(running.tryAcquire());
            writeBytes(bad, kDentist);
            r = run({u"--import"_s, bad});
            QCOMPARE(r.code, 1);
            QVERIFY(r.err.contains(u"running"_s));
        }
        // None of the refused runs changed the saved events.
        QCOMPARE(savedEvents(), before);
        QCOMPARE(CommandLine::parse({u"nudgel"_s, u"--import"_s, bad, u"--sync"_s}).action,
                 CommandLineRequest::Action::Error);
    }
};

QTEST_GUILESS_MAIN(TestCalendarCommands)
#include "test_calendar_commands.moc"
