// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_listing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// kNow is noon of its date (12 × 3,600,000 ms after midnight). Every past, active or next-due
// expectation below is measured against this moment.
const LocalTime kNow{QDate(2026, 12, 15), 12 * 3'600'000};
// kHere names the machine the listing is made on. An event whose host field names a different
// machine is reported as performed there instead of active.
const QString kHere = u"machine-a"_s;

// The host is set only when a non-empty name is given, so a default record leaves the host field
// null. The listing then treats it as this machine's own event, which is why "Own backup" reads
// active while "Backup" on machine-b does not.
EventRecord makeEvent(const QString& name, QDate date, int msecs, int type = EvNotification,
                      const QString& host = QString())
{
    EventRecord r;
    r.setText(EvField::EvName, name);
    r.setDate(EvField::EvDate, date);
    r.setTime(EvField::EvTime, msecs);
    r.setNumber(EvField::EvType, type);
    if (!host.isEmpty())
        r.setText(EvField::EvHost, host);
    return r;
}
} // namespace

class TestEventListing : public QObject
{
    Q_OBJECT
private slots:
    // A non-recurring record reads "once" whatever its period. Units with a zero count are left
    // out, and counts above one take the plural. A recurring record whose period is all zeros
    // still reads "every 0 minutes" rather than "once".
    void recurrenceInWords_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("recurring");
        QTest::addColumn<QDate>("until");
        QTest::addColumn<QString>("words");
        QTest::newRow("one-off") << 0 << 3 << 0 << 0 << false << QDate() << u"once"_s;
        QTest::newRow("daily") << 0 << 1 << 0 << 0 << true << QDate() << u"every 1 day"_s;
        QTest::newRow("all units, plural")
            << 2 << 3 << 4 << 30 << true << QDate() << u"every 2 months, 3 days, 4 hours, 30 minutes"_s;
        QTest::newRow("with a finish date")
            << 1 << 0 << 0 << 0 << true << QDate(2027, 6, 30) << u"every 1 month, until 2027-06-30"_s;
        QTest::newRow("no period") << 0 << 0 << 0 << 0 << true << QDate() << u"every 0 minutes"_s;
    }
    void recurrenceInWords()
    {
        QFETCH(int, months);
        QFETCH(int, days);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(bool, recurring);
        QFETCH(QDate, until);
        QFETCH(QString, words);
        // The record is placed at kNow only so that it is a complete event; only the recurrence
        // fields differ between rows.
        EventRecord r = makeEvent(u"x"_s, kNow.date, 0);
        r.setFlag(EvField::EvRec, recurring);
        r.setNumber(EvField::EvRecMonths, months);
        r.setNumber(EvField::EvRecDays, days);
        r.setNumber(EvField::EvRecHours, hours);
        r.setNumber(EvField::EvRecMinutes, minutes);
        // The use-finish-date flag is set together with the date, and the "with a finish date" row
        // expects the ", until" clause that these two produce.
        if (until.isValid()) {
            r.setFlag(EvField::EVRecUseFinDate, true);
            r.setDate(EvField::EvRecFinDate, until);
        }
        QCOMPARE(EventListing::recurrenceText(r), words);
    }

    void linesAndJsonCarryTheSameEvents()
    {
        // The tab in this name tests escaping per format. The tab-separated text listing turns it
        // into a space ("Off line"), while the JSON listing keeps it as is.
        EventRecord off = makeEvent(u"Off\tline"_s, QDate(2027, 1, 1), 0);
        off.setFlag(EvField::EvInactive, true);
        // One event per state. A later time today is active, and one due exactly at kNow is
        // already past. The inactive flag wins over a future date, and a startup message reads
        // startup. A launch hosted on machine-b is performed there, while the same launch with no
        // host is active.
        const QList<EventRecord> events = {makeEvent(u"Tea"_s, kNow.date, 16 * 3'600'000),
                                           makeEvent(u"Gone"_s, kNow.date, kNow.msecs),
                                           off,
                                           makeEvent(u"Hello"_s, kNow.date, 0, EvStartupMessage),
                                           makeEvent(u"Backup"_s, kNow.date, 18 * 3'600'000, EvLaunch, u"machine-b"_s),
                                           makeEvent(u"Own backup"_s, kNow.date, 18 * 3'600'000, EvLaunch)};
        // Each line holds five tab-separated fields: name, due date-time in ISO form, type label,
        // recurrence wording and state. Lines appear in input order, one per event.
        QCOMPARE(EventListing::listText(events, kNow, kHere),
                 u"Tea\t2026-12-15T16:00:00\tNotification\tonce\tactive\n"
                 "Gone\t2026-12-15T12:00:00\tNotification\tonce\tpast\n"
                 "Off line\t2027-01-01T00:00:00\tNotification\tonce\tinactive\n"
                 "Hello\t2026-12-15T00:00:00\tStartup message\tonce\tstartup\n"
                 "Backup\t2026-12-15T18:00:00\tLaunch/Open\tonce\tperformed on machine-b\n"
                 "Own backup\t2026-12-15T18:00:00\tLaunch/Open\tonce\tactive\n"_s);
        QJsonParseError error;
        const QJsonArray array =
            QJsonDocument::fromJson(EventListing::listJson(events, kNow, kHere).toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The JSON array keeps the same events in the same order, so indices 0 to 5 match the
        // input list.
        QCOMPARE(array.size(), 6);
        QCOMPARE(array[4].toObject().value(u"state").toString(), u"performed on machine-b"_s);
        QCOMPARE(array[2].toObject().value(u"name").toString(), u"Off\tline"_s); // JSON keeps the name whole
        QCOMPARE(array[0].toObject().value(u"due").toString(), u"2026-12-15T16:00:00"_s);
        QCOMPARE(array[3].toObject().value(u"type").toString(), u"Startup message"_s);
    }

    // A large table is listed in pieces as they are made: put together, pieces of any size are the same text as the
    // listing in one (the JSON one as Qt writes an indented array, an empty table included), and a refused piece
    // stops the listing.
    void piecesMakeTheSameListing_data()
    {
        // Seven events at three a piece give pieces of 3, 3 and 1 rows. Six at three give two
        // whole pieces, and a size of 1000 puts everything in one piece.
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("rowsPerPiece");
        for (const bool json : {false, true}) {
            const char* kind = json ? "json" : "text";
            QTest::addRow("%s, one a piece", kind) << json << 7 << 1;
            QTest::addRow("%s, a short last piece", kind) << json << 7 << 3;
            QTest::addRow("%s, whole pieces", kind) << json << 6 << 3;
            QTest::addRow("%s, one piece", kind) << json << 7 << 1000;
            QTest::addRow("%s, no events", kind) << json << 0 << 3;
        }
    }
    void piecesMakeTheSameListing()
    {
        QFETCH(bool, json);
        QFETCH(int, events);
        QFETCH(int, rowsPerPiece);
        QList<EventRecord> records;
        for (int i = 0; i < events; ++i)
            records.append(makeEvent(u"Event \"%1\"\u00e9"_s.arg(i), kNow.date.addDays(i - 3), i * 60'000));
        const QString whole =
            json ? EventListing::listJson(records, kNow, kHere) : EventListing::listText(records, kNow, kHere);
        QByteArray joined;
        int pieces = 0;
        // Each piece reaches the callback as UTF-8 bytes, and a true return asks for the next one.
        QVERIFY(EventListing::writeList(
            records, kNow, kHere, json,
            [&](const QByteArray& piece) {
                joined += piece;
                ++pieces;
                return true;
            },
            rowsPerPiece));
        QCOMPARE(QString::fromUtf8(joined), whole);
        // Text gives one line per event. Qt's indented JSON gives seven lines per event object
        // plus the two bracket lines, so 7 events give 51 lines and an empty table gives 2.
        QCOMPARE(whole.count(u'\n'), json ? events * 7 + 2 : events);
        if (json) {
            const QJsonDocument read = QJsonDocument::fromJson(joined);
            QCOMPARE(read.array().size(), events);
            // Serialising the parsed array again yields the same bytes, so the joined pieces are
            // exactly Qt's indented form.
            QCOMPARE(joined, read.toJson(QJsonDocument::Indented));
        }
        // The refusal case only makes sense when there are at least two pieces. ++taken < 2
        // accepts the first piece and refuses the second, writeList then returns false, and taken
        // staying at 2 shows that no further piece was offered.
        if (pieces > 1) {
            int taken = 0;
            QVERIFY(!EventListing::writeList(
                records, kNow, kHere, json, [&](const QByteArray&) { return ++taken < 2; }, rowsPerPiece));
            QCOMPARE(taken, 2);
        }
    }

    // What the scheduler arms and this machine performs: an event performed only elsewhere is passed over.
    void nextIsWhatTheSchedulerArms()
    {
        // This event is due only one second after kNow, earlier than any event that is listed, yet
        // its inactive flag keeps it out.
        EventRecord inactive = makeEvent(u"Inactive"_s, kNow.date, kNow.msecs + 1000);
        inactive.setFlag(EvField::EvInactive, true);
        const QList<EventRecord> events = {
            makeEvent(u"Now"_s, kNow.date, kNow.msecs), // due this very moment: already performed
            makeEvent(u"Tomorrow"_s, kNow.date.addDays(1), 0),
            inactive,
            makeEvent(u"Startup"_s, kNow.date, kNow.msecs + 1000, EvStartupMessage),
            makeEvent(u"Elsewhere"_s, kNow.date, kNow.msecs + 30'000, EvLaunch, u"machine-b"_s),
            makeEvent(u"Tea"_s, kNow.date, kNow.msecs + 60'000),
            makeEvent(u"Also tea"_s, kNow.date, kNow.msecs + 60'000, EvLaunch),
        };
        // Only the earliest due moment after kNow is reported, with every event that ties on it.
        // The startup message, the event hosted on machine-b at +30 s and tomorrow's event are all
        // passed over. "Tea" and "Also tea" tie at +60,000 ms and come out in input order.
        QCOMPARE(EventListing::nextText(EventListing::nextDue(events, kNow, false, kHere)),
                 u"2026-12-15T12:01:00\tTea\n2026-12-15T12:01:00\tAlso tea\n"_s);
        // With the third argument set to true, none of these events qualifies.
        QVERIFY(EventListing::nextDue(events, kNow, true, kHere).isEmpty());
        // An event due exactly at kNow counts as already performed, so on its own it leaves
        // nothing next.
        QVERIFY(EventListing::nextDue({events[0]}, kNow, false, kHere).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEventListing)
#include "test_event_listing.moc"
