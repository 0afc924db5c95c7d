// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/calendar_form.h"
#include "desk/clock_face.h"
#include "tests/support/contrast.h"
#include "tests/support/dark_palette.h"
#include "tests/support/manual_clock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Milliseconds in one day (86 400 000), which still fits in an int.
constexpr int kDay = 24 * 3600 * 1000;
}

class TestCalendar : public QObject
{
    Q_OBJECT

    // Weekend days against the day cells and today's mark against the selection read at 4.5:1 at least.
    static void checkMarksRead(QCalendarWidget& days)
    {
        // The checks read the widget's own palette, so a palette set on the application after
        // construction must reach the calendar for the second check in the light pass to hold.
        const QPalette palette = days.palette();
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const QColor weekend = days.weekdayTextFormat(day).foreground().color();
            QVERIFY2(TestSupport::contrast(weekend.rgb(), palette.color(QPalette::Base).rgb()) >= 4.5,
                     qPrintable(weekend.name()));
            // A weekend colour must also be reddish: its red channel has to exceed both green and
            // blue.
            QVERIFY2(weekend.red() > weekend.green() && weekend.red() > weekend.blue(), qPrintable(weekend.name()));
        }
        QVERIFY(TestSupport::contrast(palette.color(QPalette::HighlightedText).rgb(),
                                      palette.color(QPalette::Highlight).rgb()) >= 4.5);
    }

private slots:
    // In a light and a dark palette, and after a switch from light to dark while the calendar is up.
    void marksReadInLightAndDark()
    {
        // The starting palette is kept and restored at the end so the dark palette does not leak
        // into later tests.
        const QPalette light = QApplication::palette();
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? TestSupport::darkPalette() : light);
            Settings settings;
            ManualClock clock(QDate(2026, 7, 9), 12 * 3600 * 1000);
            TnudCalForm calendar(settings, clock);
            checkMarksRead(*calendar.nudCalendar());
            // Only in the light pass, the palette is switched while the calendar exists, to check
            // that the marks are restyled live.
            if (!dark) {
                QApplication::setPalette(TestSupport::darkPalette());
                checkMarksRead(*calendar.nudCalendar());
            }
        }
        QApplication::setPalette(light);
    }

    // Default settings mean hidden, at the origin, with today selected and a fixed size where the
    // minimum equals the maximum.
    void firstStart()
    {
        Settings settings;
        ManualClock clock(QDate(2026, 7, 9), 12 * 3600 * 1000);
        TnudCalForm calendar(settings, clock);
        QVERIFY(!calendar.isVisible());
        QCOMPARE(calendar.windowTitle(), u"Calendar"_s);
        QCOMPARE(calendar.nudCalendar()->selectedDate(), QDate(2026, 7, 9));
        QCOMPARE(calendar.pos(), QPoint(0, 0));
        QVERIFY(calendar.width() >= 176);
        QVERIFY(calendar.height() >= 153);
        QCOMPARE(calendar.minimumSize(), calendar.maximumSize());
        // No close box: the title bar is customised to carry a title and nothing else.
        QVERIFY(calendar.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!calendar.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void shownWhereStored()
    {
        Settings settings;
        // A stored visible flag and position make the calendar appear at once at that place.
        settings.CalVis = true;
        settings.CalWL = 400;
        settings.CalWT = 20;
        ManualClock clock;
        TnudCalForm calendar(settings, clock);
        QVERIFY(calendar.isVisible());
        QCOMPARE(calendar.pos(), QPoint(400, 20));
    }

    void closeRecordsPlaceAndHides()
    {
        Settings settings;
        settings.CalVis = true;
        ManualClock clock;
        TnudCalForm calendar(settings, clock);
        QSignalSpy closed(&calendar, &TnudCalForm::closedByUser);
        calendar.move(210, 330);
        // Closing stores the current position and hides the window. CalVis stays true and
        // closedByUser fires exactly once.
        QVERIFY(calendar.close());
        QVERIFY(!calendar.isVisible());
        QCOMPARE(settings.CalWL, 210);
        QCOMPARE(settings.CalWT, 330);
        QVERIFY(settings.CalVis);
        QCOMPARE(closed.count(), 1);

        // Moving without closing records nothing.
        calendar.show();
        calendar.move(5, 6);
        QCOMPARE(settings.CalWL, 210);
        QCOMPARE(settings.CalWT, 330);
    }

    // Readings are milliseconds since midnight: the first is on 31 December, the second on 1
    // January. For example, kDay − 200 is 23:59:59.800.
    void turnsToNewDay_data()
    {
        QTest::addColumn<int>("lastReading");
        QTest::addColumn<int>("nextReading");
        QTest::newRow("just after midnight") << kDay - 200 << 250;
        QTest::newRow("at midnight exactly") << kDay - 450 << 0;
        // A night spent asleep or a busy moment at midnight still turns the calendar.
        QTest::newRow("first reading minutes later") << kDay - 450 << 5 * 60 * 1000;
    }
    void turnsToNewDay()
    {
        QFETCH(int, lastReading);
        QFETCH(int, nextReading);
        Settings settings;
        ManualClock clock(QDate(2026, 12, 31), lastReading);
        TnudCalForm calendar(settings, clock);
        // The face's readTime emits DingClockGetTime, and the calendar reacts to that signal;
        // nothing else drives the day change here.
        ClockFace face(clock);
        connect(&face, &ClockFace::DingClockGetTime, &calendar, &TnudCalForm::DingClockGetTime);

        // The user looks at another day; readings of the same day leave that alone.
        calendar.nudCalendar()->setSelectedDate(QDate(2026, 12, 24));
        face.readTime();
        QCOMPARE(calendar.nudCalendar()->selectedDate(), QDate(2026, 12, 24));

        clock.set(QDate(2027, 1, 1), nextReading);
        // The first reading on a new day selects that date and shows its month, here across the
        // year end.
        face.readTime();
        QCOMPARE(calendar.nudCalendar()->selectedDate(), QDate(2027, 1, 1));
        QCOMPARE(calendar.nudCalendar()->monthShown(), 1);
        QCOMPARE(calendar.nudCalendar()->yearShown(), 2027);

        // Later the same day the user's choice stays.
        calendar.nudCalendar()->setSelectedDate(QDate(2027, 2, 2));
        // One second later is still 1 January, so the user's choice stands.
        clock.advance(1000);
        face.readTime();
        QCOMPARE(calendar.nudCalendar()->selectedDate(), QDate(2027, 2, 2));
    }

    // Neither window is shown, yet a reading still turns the day. From 100 ms before midnight, 300
    // ms on lands 200 ms into 6 May.
    void turnsWhileHidden()
    {
        Settings settings;
        ManualClock clock(QDate(2026, 5, 5), kDay - 100);
        TnudCalForm calendar(settings, clock);
        ClockFace face(clock);
        connect(&face, &ClockFace::DingClockGetTime, &calendar, &TnudCalForm::DingClockGetTime);
        QVERIFY(!calendar.isVisible());
        QVERIFY(!face.isVisible());
        clock.advance(300);
        face.readTime();
        QCOMPARE(calendar.nudCalendar()->selectedDate(), QDate(2026, 5, 6));
    }
};

QTEST_MAIN(TestCalendar)
#include "test_calendar.moc"
