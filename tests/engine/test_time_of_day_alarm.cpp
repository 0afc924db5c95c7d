// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/time_of_day_alarm.h"
#include "tests/support/manual_clock.h"
#include "platform/wall_clock_watch.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {
// Parses HH:mm:ss, with .zzz when the text has a dot, into milliseconds since midnight;
// "16:00:00.450" gives 57,600,450. Q_ASSERT catches bad text only in debug builds.
int msecsOf(const QString& text)
{
    const QTime t = QTime::fromString(text, text.contains(u'.') ? u"HH:mm:ss.zzz"_s : u"HH:mm:ss"_s);
    Q_ASSERT(t.isValid());
    return t.msecsSinceStartOfDay();
}

// The last Sundays of March and October 2026, when Central Europe starts and ends daylight saving time.
const QDate kSpringForward(2026, 3, 29);
const QDate kFallBack(2026, 10, 25);
} // namespace

class TestTimeOfDayAlarm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void script_data();
    void script();
    void windowStart_data();
    void windowStart();
    void plannedInterval_data();
    void plannedInterval();
    void dueWhenEnabledGoesOffFromTheEventLoop();
    void reportedClockChangeChecksAtOnce();
};

// tzset makes the C library take the new TZ at once, so local time on the test dates follows the
// changes listed above.
void TestTimeOfDayAlarm::initTestCase()
{
    // The daylight saving cases below are written for this zone.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
}

// A row is a script. It starts with the clock at `setAt` on `date`, the alarm set to `alarm` and enabled; then
// each step runs and `result` holds one character per step: 'x' when the alarm went off during it, '.' if not.
// Steps: "<days> HH:MM:SS[.zzz]" moves the clock (days after `date`) and checks; "set HH:MM:SS" sets the alarm
// time; "on" / "off" enable and disable it.
void TestTimeOfDayAlarm::script_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("setAt");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");

    const QDate d(2026, 6, 10);
    // The alarm goes off at the first check from its second to the end of that minute, and only
    // once. 15:59:59.999 is too early, and 16:00:00.450 is a second check in the same minute.
    QTest::newRow("first check exactly at its second")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"0 15:59:59.999"_s, u"0 16:00:00.000"_s, u"0 16:00:00.450"_s} << u".x."_s;
    QTest::newRow("first check later within the minute")
        << d << u"15:00:00"_s << u"16:00:30"_s << QStringList{u"0 16:00:10"_s, u"0 16:00:59.999"_s} << u".x"_s;
    // The checks at 15:59 and 16:01 step over the whole 16:00 minute, and the 20:00 check does not
    // catch up; the next chance is the next day's minute.
    QTest::newRow("no check within the minute: missed until tomorrow")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"0 15:59:00"_s, u"0 16:01:00"_s, u"0 20:00:00"_s, u"1 16:00:05"_s} << u"...x"_s;
    QTest::newRow("once a day, every day")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"0 16:00:00"_s, u"0 16:00:30"_s, u"1 16:00:10"_s, u"1 16:00:50"_s, u"2 16:00:00"_s}
        << u"x.x.x"_s;
    // Set at 16:00:40 for 16:00:30, the alarm is inside its minute but after its second, so it
    // waits for tomorrow. In the next row it is set 20 s before its second and goes off on time.
    QTest::newRow("set after its second: not today")
        << d << u"16:00:40"_s << u"16:00:30"_s << QStringList{u"0 16:00:45"_s, u"0 16:01:00"_s, u"1 16:00:30"_s}
        << u"..x"_s;
    QTest::newRow("set within the minute before its second")
        << d << u"16:00:10"_s << u"16:00:30"_s << QStringList{u"0 16:00:29.999"_s, u"0 16:00:30"_s} << u".x"_s;
    QTest::newRow("alarm at 00:00:00") << d << u"12:00:00"_s << u"00:00:00"_s
                                       << QStringList{u"0 23:59:59.999"_s, u"1 00:00:00.000"_s, u"1 00:00:00.500"_s,
                                                      u"1 00:00:59"_s,     u"1 00:01:00"_s,     u"2 00:00:00.200"_s}
                                       << u".x...x"_s;
    // Unlike the 16:00:30 row above, a midnight alarm set after its second still goes off within
    // that minute.
    QTest::newRow("alarm at 00:00:00 set inside its minute") // the 00:00:00 rule keeps it ready
        << d << u"00:00:30"_s << u"00:00:00"_s << QStringList{u"0 00:00:31"_s, u"0 00:00:40"_s} << u"x."_s;
    QTest::newRow("disabled") << d << u"15:00:00"_s << u"16:00:00"_s
                              << QStringList{u"off"_s, u"0 16:00:00"_s, u"1 16:00:00"_s} << u"..."_s;
    // The check at 16:00:00 happens while the alarm is disabled, so it uses nothing up. Enabled
    // again, the alarm goes off at 16:00:20, once; the "on" step itself raises nothing.
    QTest::newRow("enabled again within its minute")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"off"_s, u"0 16:00:00"_s, u"on"_s, u"0 16:00:20"_s, u"0 16:00:40"_s} << u"...x."_s;
    // After going off at 08:00, the alarm is moved to 20:00 the same day and goes off again then;
    // on the next day only 20:00 counts.
    QTest::newRow("re-armed later the same day")
        << d << u"07:00:00"_s << u"08:00:00"_s << QStringList{u"0 08:00:00"_s, u"set 20:00:00"_s, u"0 19:59:59"_s,
                                                              u"0 20:00:00"_s, u"1 08:00:00"_s,   u"1 20:00:00"_s}
        << u"x..x.x"_s;
    // Setting the same time again just after the alarm went off does not make it ready again
    // within that minute.
    QTest::newRow("re-armed to the same time after going off")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"0 16:00:00"_s, u"set 16:00:00"_s, u"0 16:00:10"_s, u"1 16:00:00"_s} << u"x..x"_s;
    // Once the alarm has gone off, setting the clock back a little, by an hour, or across midnight
    // to before its second never repeats it that day; the next day it goes off as usual.
    QTest::newRow("clock set back a little after going off")
        << d << u"15:00:00"_s << u"16:00:30"_s
        << QStringList{u"0 16:00:30"_s, u"0 16:00:10"_s, u"0 16:00:30"_s, u"0 16:00:45"_s, u"1 16:00:30"_s}
        << u"x...x"_s;
    QTest::newRow("chime: clock set back two seconds")
        << d << u"10:05:00"_s << u"10:15:00"_s
        << QStringList{u"0 10:15:00.200"_s, u"0 10:14:58"_s, u"0 10:15:00"_s, u"0 10:15:01"_s} << u"x..."_s;
    QTest::newRow("clock set back an hour")
        << d << u"15:00:00"_s << u"16:00:00"_s
        << QStringList{u"0 16:00:00"_s, u"0 17:00:00"_s, u"0 15:00:00"_s, u"0 16:00:00"_s, u"1 16:00:00"_s}
        << u"x...x"_s;
    QTest::newRow("clock set back across midnight")
        << d << u"23:00:00"_s << u"23:59:00"_s
        << QStringList{u"0 23:59:00"_s, u"1 00:00:30"_s, u"0 23:58:00"_s, u"0 23:59:00"_s, u"1 23:59:00"_s}
        << u"x...x"_s;
    // Jumping from 15:59:50 to 16:01:10 skips the minute, so the alarm is missed. Jumping from
    // 15:10 to 16:00:40 lands inside it, so the alarm goes off.
    QTest::newRow("clock set forward past it: missed")
        << d << u"15:00:00"_s << u"16:00:00"_s << QStringList{u"0 15:59:50"_s, u"0 16:01:10"_s} << u".."_s;
    QTest::newRow("woken from sleep inside its minute")
        << d << u"15:00:00"_s << u"16:00:00"_s << QStringList{u"0 15:10:00"_s, u"0 16:00:40"_s} << u".x"_s;

    // On this day the clock goes from 02:00 straight to 03:00. An alarm in the gap goes off once,
    // at the first check from 03:00:00 through 03:00:59.999. A check at 03:01:00 misses it until
    // the next day, and an alarm at 03:30 keeps its own time.
    QTest::newRow("skipped hour: first moment after the gap")
        << kSpringForward << u"01:00:00"_s << u"02:30:00"_s
        << QStringList{u"0 01:59:59.999"_s, u"0 03:00:00"_s, u"0 03:00:30"_s, u"0 03:30:00"_s, u"1 02:30:00"_s}
        << u".x..x"_s;
    QTest::newRow("skipped hour: late in the first minute after the gap")
        << kSpringForward << u"01:00:00"_s << u"02:00:00"_s << QStringList{u"0 01:59:59"_s, u"0 03:00:59"_s} << u".x"_s;
    QTest::newRow("skipped hour: the minute after the gap passed unchecked")
        << kSpringForward << u"01:00:00"_s << u"02:59:59"_s << QStringList{u"0 03:01:00"_s, u"1 02:59:59"_s} << u".x"_s;
    QTest::newRow("skipped hour: a time after the gap is untouched")
        << kSpringForward << u"01:00:00"_s << u"03:30:00"_s << QStringList{u"0 03:00:00"_s, u"0 03:30:00"_s} << u".x"_s;
    QTest::newRow("repeated hour: once only") // 02:00-02:59 comes twice; the clock reads 02:00 again
        << kFallBack << u"01:00:00"_s << u"02:30:00"_s
        << QStringList{u"0 02:30:00"_s, u"0 02:45:00"_s, u"0 02:00:00"_s, u"0 02:30:00"_s, u"1 02:30:00"_s}
        << u"x...x"_s;
}

void TestTimeOfDayAlarm::script()
{
    QFETCH(QDate, date);
    QFETCH(QString, setAt);
    QFETCH(QString, alarm);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);

    // The clock is a manual one, and each clock step calls check() itself, so the script alone
    // decides every moment at which the alarm reads the time.
    ManualClock clock(date, msecsOf(setAt));
    TimeOfDayAlarm a(clock);
    QSignalSpy spy(&a, &TimeOfDayAlarm::alarm);
    const QTime t = QTime::fromString(alarm, u"HH:mm:ss"_s);
    a.setAlarmTime(t.hour(), t.minute(), t.second());
    a.setEnabled(true);
    QCOMPARE(a.alarmTime(), t);

    QString seen;
    for (const QString& step : steps) {
        const qsizetype before = spy.count();
        if (step == u"on"_s || step == u"off"_s) {
            a.setEnabled(step == u"on"_s);
        } else if (step.startsWith(u"set "_s)) {
            const QTime s = QTime::fromString(step.mid(4), u"HH:mm:ss"_s);
            a.setAlarmTime(s.hour(), s.minute(), s.second());
        } else {
            const QStringList parts = step.split(u' ');
            clock.set(date.addDays(parts[0].toInt()), msecsOf(parts[1]));
            a.check();
        }
        // A single step may raise at most one alarm.
        QVERIFY(spy.count() - before <= 1);
        seen += spy.count() > before ? u'x' : u'.';
    }
    QCOMPARE(seen, result);
}

// windowStart gives the time of day, in milliseconds, at which the alarm's minute begins on a
// date. It is unchanged on an ordinary day and in the repeated hour. On the spring day every alarm
// from 02:00:00 to 02:59:59 starts at 03:00:00, while 01:59:59 and 03:00:00 are kept.
void TestTimeOfDayAlarm::windowStart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<QString>("start");
    QTest::newRow("ordinary day") << QDate(2026, 6, 10) << u"02:30:00"_s << u"02:30:00"_s;
    QTest::newRow("just before the gap") << kSpringForward << u"01:59:59"_s << u"01:59:59"_s;
    QTest::newRow("gap begins") << kSpringForward << u"02:00:00"_s << u"03:00:00"_s;
    QTest::newRow("inside the gap") << kSpringForward << u"02:30:15"_s << u"03:00:00"_s;
    QTest::newRow("gap ends") << kSpringForward << u"02:59:59"_s << u"03:00:00"_s;
    QTest::newRow("after the gap") << kSpringForward << u"03:00:00"_s << u"03:00:00"_s;
    QTest::newRow("repeated hour") << kFallBack << u"02:30:00"_s << u"02:30:00"_s;
}

void TestTimeOfDayAlarm::windowStart()
{
    QFETCH(QDate, date);
    QFETCH(QString, alarm);
    QFETCH(QString, start);
    ManualClock clock(date, 0);
    TimeOfDayAlarm a(clock);
    const QTime t = QTime::fromString(alarm, u"HH:mm:ss"_s);
    a.setAlarmTime(t.hour(), t.minute(), t.second());
    QCOMPARE(a.windowStart(date), msecsOf(start));
}

// plannedInterval is the real time in milliseconds until the alarm next reads the clock. From
// 15:30 to 16:00 it is 1,800,000. Just after going off at 16:00:30, it is the 30,000 to the
// minute's end. An alarm already past today plans to midnight, 30 min from 23:30. On the spring
// day, 01:50 to 03:10 is 80 min by the clock but 20 min of real time, and an alarm at 02:30 waits
// for 03:00, 600,000 away.
void TestTimeOfDayAlarm::plannedInterval_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("checkFirst");
    QTest::addColumn<qint64>("interval");

    const QDate d(2026, 6, 10);
    QTest::newRow("to its second") << d << u"15:30:00"_s << u"16:00:00"_s << false << qint64(1'800'000);
    QTest::newRow("less than a second ahead") << d << u"15:59:59.500"_s << u"16:00:00"_s << false << qint64(500);
    QTest::newRow("far ahead: capped") << d << u"08:00:00"_s << u"16:00:00"_s << false
                                       << qint64(TimeOfDayAlarm::kLongestPlanMs);
    QTest::newRow("gone off: to the end of its minute")
        << d << u"16:00:30"_s << u"16:00:00"_s << true << qint64(30'000);
    QTest::newRow("passed today: to midnight") << d << u"23:30:00"_s << u"08:00:00"_s << false << qint64(1'800'000);
    QTest::newRow("across the skipped hour, in real time")
        << kSpringForward << u"01:50:00"_s << u"03:10:00"_s << false << qint64(1'200'000);
    QTest::newRow("into the skipped hour: its end")
        << kSpringForward << u"01:50:00"_s << u"02:30:00"_s << false << qint64(600'000);
    // On the autumn day, 01:50 plans for the first pass through 02:10. From 02:50, which may be
    // either pass, the plan to 03:10 is the 20 min the clock itself shows.
    QTest::newRow("into the repeated hour: its first pass")
        << kFallBack << u"01:50:00"_s << u"02:10:00"_s << false << qint64(1'200'000);
    QTest::newRow("repeated hour: never later than the clock's own difference")
        << kFallBack << u"02:50:00"_s << u"03:10:00"_s << false << qint64(1'200'000);
}

void TestTimeOfDayAlarm::plannedInterval()
{
    QFETCH(QDate, date);
    QFETCH(QString, now);
    QFETCH(QString, alarm);
    QFETCH(bool, checkFirst);
    QFETCH(qint64, interval);

    // The alarm is enabled with the clock at midnight, before its second. Then the clock moves to
    // now and one check runs; checkFirst says whether that check goes off.
    ManualClock clock(date, 0);
    TimeOfDayAlarm a(clock);
    const QTime t = QTime::fromString(alarm, u"HH:mm:ss"_s);
    a.setAlarmTime(t.hour(), t.minute(), t.second());
    a.setEnabled(true);
    clock.set(date, msecsOf(now));
    QSignalSpy spy(&a, &TimeOfDayAlarm::alarm);
    a.check();
    QCOMPARE(spy.count(), checkFirst ? 1 : 0);
    QCOMPARE(a.plannedInterval(), interval);
}

void TestTimeOfDayAlarm::dueWhenEnabledGoesOffFromTheEventLoop()
{
    // Enabled inside its minute while still ready: the real timer checks at the next turn of the event loop.
    ManualClock clock(QDate(2026, 6, 10), msecsOf(u"15:00:00"_s));
    TimeOfDayAlarm a(clock);
    QSignalSpy spy(&a, &TimeOfDayAlarm::alarm);
    a.setAlarmTime(16, 0, 0);
    clock.set(QDate(2026, 6, 10), msecsOf(u"16:00:20"_s));
    a.setEnabled(true);
    // A planned interval of 0 asks for a check at the next turn of the event loop.
    QCOMPARE(a.plannedInterval(), 0);
    QCOMPARE(spy.count(), 0); // not from within setEnabled
    // QTRY_COMPARE runs the event loop until the count reaches one or its timeout ends. The 20 ms
    // wait that follows shows no second signal comes, and the next plan is positive.
    QTRY_COMPARE(spy.count(), 1);
    QTest::qWait(20);
    QCOMPARE(spy.count(), 1);
    QVERIFY(a.plannedInterval() > 0);
}

// From 12:00, the 16:00 alarm is further away than the longest plan, so the plan is capped.
// Emitting clockChanged on the alarm's wall-clock watch makes it plan again from the new time, so
// 15:59:58 gives 2,000 ms. At 16:00:40 the same signal makes it check at once and go off without
// waiting for its timer.
void TestTimeOfDayAlarm::reportedClockChangeChecksAtOnce()
{
    ManualClock clock(QDate(2026, 6, 10), msecsOf(u"12:00:00"_s));
    TimeOfDayAlarm a(clock);
    QSignalSpy spy(&a, &TimeOfDayAlarm::alarm);
    a.setAlarmTime(16, 0, 0);
    a.setEnabled(true);
    QCOMPARE(a.plannedInterval(), TimeOfDayAlarm::kLongestPlanMs);

    clock.set(QDate(2026, 6, 10), msecsOf(u"15:59:58"_s)); // set forward by hand
    emit a.wallClockWatch()->clockChanged();
    QCOMPARE(a.plannedInterval(), 2'000);

    clock.set(QDate(2026, 6, 10), msecsOf(u"16:00:40"_s)); // woken from sleep inside the minute
    emit a.wallClockWatch()->clockChanged();
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestTimeOfDayAlarm)
#include "test_time_of_day_alarm.moc"
