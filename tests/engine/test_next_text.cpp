// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// How the tray says when the next event comes, including a time that a change to daylight saving time skips.
#include "engine/time_text.h"

#include <QDate>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

class TestNextText : public QObject
{
    Q_OBJECT
private slots:
    void whenText_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        const QString berlin = u"Europe/Berlin"_s;
        // Also passed to whenText as the day the texts are measured from.
        const QDate today(2026, 5, 9); // a Saturday
        QTest::newRow("today") << berlin << today << QTime(16, 0) << u"today 16:00"_s;
        QTest::newRow("tomorrow") << berlin << today.addDays(1) << QTime(0, 0) << u"tomorrow 00:00"_s;
        // Days two to six ahead are named by weekday. From seven days on, the full date is shown.
        QTest::newRow("within a week: the weekday") << berlin << today.addDays(2) << QTime(9, 5) << u"Monday 09:05"_s;
        QTest::newRow("six days on") << berlin << today.addDays(6) << QTime(9, 5) << u"Friday 09:05"_s;
        QTest::newRow("a week on: the date") << berlin << today.addDays(7) << QTime(9, 5) << u"16 May 2026 09:05"_s;
        // A time that the change to daylight saving time skips is shown as the hour it actually
        // goes off.
        QTest::newRow("Berlin skips 02:30, it goes off at 03:00")
            << berlin << QDate(2026, 3, 29) << QTime(2, 30) << u"29 Mar 2026 03:00"_s;
        QTest::newRow("Berlin, 02:30 on an ordinary Sunday")
            << berlin << QDate(2026, 3, 22) << QTime(2, 30) << u"22 Mar 2026 02:30"_s;
        QTest::newRow("New York skips 02:15 on 8 March")
            << u"America/New_York"_s << QDate(2026, 3, 8) << QTime(2, 15) << u"8 Mar 2026 03:00"_s;
        // In the repeated hour the time exists, so it is shown unchanged.
        QTest::newRow("New York's repeated hour is not skipped")
            << u"America/New_York"_s << QDate(2026, 11, 1) << QTime(1, 30) << u"1 Nov 2026 01:30"_s;
    }
    void whenText()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("TZ");
        // tzset makes the C library's local time follow the new TZ. The old value is restored
        // before QCOMPARE, which returns on failure and would otherwise leave the zone set for
        // later rows.
        qputenv("TZ", zone.toUtf8());
        tzset();
        const QString got = ::whenText(date, time.msecsSinceStartOfDay(), QDate(2026, 5, 9));
        qputenv("TZ", old);
        tzset();
        QCOMPARE(got, expected);
    }

    // The format steps on the shapes locales use; a plain string scan must agree with what the formats mean.
    void formatSteps_data()
    {
        QTest::addColumn<bool>("year");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // Only a run of exactly two y becomes four. Runs of one, three or four are left as they
        // are.
        QTest::newRow("year: dd/MM/yy") << true << u"dd/MM/yy"_s << u"dd/MM/yyyy"_s;
        QTest::newRow("year: yy first") << true << u"yy-MM-dd"_s << u"yyyy-MM-dd"_s;
        QTest::newRow("year: already four") << true << u"d.M.yyyy"_s << u"d.M.yyyy"_s;
        QTest::newRow("year: three is left") << true << u"yyy"_s << u"yyy"_s;
        QTest::newRow("year: lone y is left") << true << u"d/M/y"_s << u"d/M/y"_s;
        // The seconds are dropped together with the one separator before them, keeping anything
        // that follows, such as a day period.
        QTest::newRow("seconds: HH:mm:ss") << false << u"HH:mm:ss"_s << u"HH:mm"_s;
        QTest::newRow("seconds: before a day period") << false << u"h:mm:ss AP"_s << u"h:mm AP"_s;
        QTest::newRow("seconds: dot separator") << false << u"HH.mm.s"_s << u"HH.mm"_s;
        // Only the separator right before the seconds goes; the dot before it stays.
        QTest::newRow("seconds: only one separator goes") << false << u"m.:ss"_s << u"m."_s;
        QTest::newRow("seconds: none") << false << u"HH:mm"_s << u"HH:mm"_s;
    }
    void formatSteps()
    {
        QFETCH(bool, year);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(year ? ::withFourDigitYear(format) : ::withoutSeconds(format), expected);
    }

    void nextEventText()
    {
        // 16 × 3,600,000 ms is 16:00 on the same day, hence "today 16:00".
        QCOMPARE(::nextEventText(u"Tea"_s, QDate(2026, 5, 9), 16 * 3'600'000, QDate(2026, 5, 9)),
                 u"Next: Tea, today 16:00"_s);
        // An empty name with an invalid date means nothing is planned.
        QCOMPARE(::nextEventText(QString(), QDate(), 0, QDate(2026, 5, 9)), u"Next: nothing planned"_s);
    }
};

QTEST_GUILESS_MAIN(TestNextText)
#include "test_next_text.moc"
