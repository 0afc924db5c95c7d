// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The whole program catching up with what passed unwatched: off overnight, crashed, switched off, the clock set
// forward; the "Missed events" window and its buttons; the tray's line about what comes next.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "app/tray_icon.h"
#include "engine/event_file.h"
#include "engine/missed_events.h"
#include "engine/performance_record.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/missed_events_window.h"
#include "engine/ui/notification_window.h"
#include "platform/sleep_watch.h"
#include "platform/wall_clock_watch.h"
#include "settings/settings_io.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

// Each test writes settings and an event file, starts the whole program through ProgramRun on a
// manual clock, moves the clock and reads the missed list, tray tip and files.
class TestMissedEventsProgram : public QObject
{
    Q_OBJECT

    const QDate m_today{2026, 5, 9};
    // The program's clock starts on m_today at 08:00.
    ProgramRun m_run{m_today, hm(8, 0)};
    SleepWatch m_sleep; // the system's notices, sent by hand
    // The event file every test writes before starting the program.
    QString eventFile() const { return m_run.folder + u"/nudgel.dat"_s; }

    // Settings as a first start writes them, with these changes.
    void writeSettings(const std::function<void(Settings&)>& change)
    {
        Settings s;
        change(s);
        // Runs before m_run.start(), so the program reads these values at its start.
        QVERIFY(SettingsIo::LoadSettings(s, m_run.store, nullptr));
    }

    // A simple record made recurring every day; after a firing or a listing the program moves its
    // date a day on.
    static EventRecord daily(const QString& name, QDate date, int msecs)
    {
        EventRecord r = simpleRecord(name, date, msecs);
        r.setFlag(EvField::EvRec, true);
        r.setNumber(EvField::EvRecDays, 1);
        return r;
    }

    // Returns nothing when the window is missing or hidden, so closed and empty look alike;
    // otherwise each row's cells from the first column to CountColumn, joined with " | ", e.g.
    // "Pills | 9 May 2026 07:30:00 | Notification | 1".
    static QStringList rows(TnudForm& nud)
    {
        QStringList out;
        MissedEventsWindow* window = nud.missedEventsWindow();
        if (!window || !window->isVisible())
            return out;
        const QAbstractItemModel* model = window->missedList->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= MissedEventsWindow::CountColumn; ++column)
                cells << model->index(row, column).data().toString();
            out << cells.join(u" | "_s);
        }
        return out;
    }

    // A click on a row's "Run now" or "Dismiss", as the user makes it; its effect follows from the event loop.
    static void clickRow(TnudForm& nud, int row, int column)
    {
        // Scrolls first so the cell's visual rect lies inside the viewport and the click lands on
        // it.
        QTableView* list = nud.missedEventsWindow()->missedList;
        const QModelIndex index = list->model()->index(row, column);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCoreApplication::processEvents();
    }

private slots:
    // Resets the run and sets the clock back to 08:00; any error box fails the test.
    void init()
    {
        m_run.reset();
        m_run.clock.set(m_today, hm(8, 0));
        m_run.env.sleepWatch = &m_sleep;
        // Clears an answer to the shutdown question that an earlier test may have left.
        MissedEventsWindow::setNextAnswer(std::nullopt);
        ErrorBox::setHandler([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    }

    // LastSeen is 8 May 22:00 and daily Pills at 07:30 starts on 8 May; started at 15:00 on 9 May,
    // only 9 May 07:30 falls after LastSeen, so one row with count 1; the record moves to 10 May
    // and the alarm to 07:30.
    void offOvernightListsTheMorningAndFiresAgainTheNextDay()
    {
        writeSettings([&](Settings& s) { s.LastSeen = u"2026-05-08T22:00:00.000"_s; });
        QVERIFY(EventFile::write(eventFile(), {daily(u"Pills"_s, m_today.addDays(-1), hm(7, 30))}));
        m_run.clock.set(m_today, hm(15, 0));

        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(rows(nud), QStringList{u"Pills | 9 May 2026 07:30:00 | Notification | 1"_s});
        QCOMPARE(EventFile::read(eventFile()).records.first().date(EvField::EvDate), m_today.addDays(1));
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(7, 30));
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Pills, tomorrow 07:30"_s);
        QCOMPARE(nud.performanceRecord().watchedUntil(), m_run.clock.utcMs()); // watched from the start on

        // Twenty milliseconds after 07:30 next day, a check fires Pills normally.
        m_run.clock.set(m_today.addDays(1), hm(7, 30) + 20);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible());
        QCOMPARE(program->notificationWindow().nudList->item(0)->text(), u"Pills - 07:30:00"_s);
    }

    // The settings file is captured at 08:30 while the program runs and put back after it ends, so
    // any write made on ending is lost; Call at 09:00 lies after that last save, so the 10:00
    // start lists it.
    void aCrashLeavesTheLastSaveAsLastSeen()
    {
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Call"_s, m_today, hm(9, 0))}));
        QByteArray atCrash;
        {
            auto program = m_run.start();
            m_run.clock.set(m_today, hm(8, 30));
            atCrash = TestSupport::readBytes(m_run.settingsPath); // what is on disk when the program dies
        }
        TestSupport::writeBytes(m_run.settingsPath, atCrash); // no exit write
        m_run.clock.set(m_today, hm(10, 0));
        auto program = m_run.start();
        QCOMPARE(rows(program->mainController()), QStringList{u"Call | 9 May 2026 09:00:00 | Notification | 1"_s});
    }

    // Without LastSeen, Soon (due a minute after the file was written) is listed at a start two
    // minutes after; Before, at 00:00 on 9 May 2026, lies either before the file's time or after
    // the program's clock, so it is never listed.
    void withoutLastSeenTheEventFileTellsWhenTheProgramLastWatched()
    {
        // The file's time is the real clock's, so the program's clock is set to the real one here.
        const QDateTime written = QDateTime::currentDateTime();
        const QDateTime due = written.addSecs(60);
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Soon"_s, due.date(), due.time().msecsSinceStartOfDay()),
                                               simpleRecord(u"Before"_s, m_today, 0)}));
        const QDateTime later = written.addSecs(120);
        m_run.clock.set(later.date(), later.time().msecsSinceStartOfDay());
        auto program = m_run.start();
        const QStringList listed = rows(program->mainController());
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed.first().startsWith(u"Soon |"_s));
    }

    // While switched off, 09:00 passes; turning back on lists Call, and with it past nothing is
    // planned.
    void switchedOffOverTheTime()
    {
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Call"_s, m_today, hm(9, 0))}));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        nud.DisItemClick();
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel! (disabled)"_s);
        // On disk at once: a crash does not bring the engine back on.
        QCOMPARE(TestSupport::readJson(m_run.settingsPath).value(u"Disable").toInt(), 1);
        m_run.clock.set(m_today, hm(10, 0));
        nud.AlarmClock->check();
        QVERIFY(rows(nud).isEmpty());
        nud.DisItemClick();
        QCOMPARE(TestSupport::readJson(m_run.settingsPath).value(u"Disable").toInt(), 0);
        QCOMPARE(rows(nud), QStringList{u"Call | 9 May 2026 09:00:00 | Notification | 1"_s});
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: nothing planned"_s);
    }

    void clockSetForwardAndResumeCatchUp_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("clock set forward") << false;
        QTest::newRow("resumed from sleep") << true;
    }
    // Either way Tea at 09:00 is passed: a sleep of two hours from 08:00 ends at 10:00, or the
    // clock jumps to 11:00 and clockChanged is emitted by hand.
    void clockSetForwardAndResumeCatchUp()
    {
        QFETCH(bool, resume);
        QVERIFY(EventFile::write(eventFile(), {daily(u"Tea"_s, m_today, hm(9, 0))}));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Tea, today 09:00"_s);
        if (resume) {
            emit m_sleep.aboutToSleep();
            m_run.clock.sleep(2 * 3'600'000);
            emit m_sleep.resumed();
        } else {
            m_run.clock.jump(m_today, hm(11, 0));
            emit nud.AlarmClock->wallClockWatch()->clockChanged();
        }
        QCOMPARE(rows(nud), QStringList{u"Tea | 9 May 2026 09:00:00 | Notification | 1"_s});
        QVERIFY(!program->notificationWindow().isVisible()); // listed, not fired late
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Tea, tomorrow 09:00"_s);
    }

    // The program watches while a dialog is open: closing it (OK or Cancel) lists nothing that fired meanwhile
    // or before, and an event just written at a moment already past (the wizard's default is now) is neither
    // listed nor performed.
    void editingListsNothing_data()
    {
        QTest::addColumn<bool>("addsEventAtNow");
        QTest::newRow("a dialog closed after a firing") << false;
        QTest::newRow("a new event at the current time") << true;
    }
    // Call fires at 09:00:00.200 while watched; the dialog opens at 10:00 and, in one row, adds
    // Now at 10:00 and lets five seconds pass before it closes.
    void editingListsNothing()
    {
        QFETCH(bool, addsEventAtNow);
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Call"_s, m_today, hm(9, 0))}));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        m_run.clock.set(m_today, hm(9, 0) + 200);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible()); // performed while watched
        m_run.clock.set(m_today, hm(10, 0));
        nud.setPropertiesRunner([&] {
            if (!addsEventAtNow)
                return;
            EvTable& table = nud.table();
            table.append();
            EventRecord now = simpleRecord(u"Now"_s, m_today, hm(10, 0));
            // Keeps the id that append gave the buffer, which assigning the new record would
            // otherwise replace.
            now.setId(table.buffer().id());
            table.buffer() = now;
            table.post();
            nud.SaveEventFile();
            m_run.clock.advance(5'000); // Finish comes a few seconds later
        });
        nud.PropItemClick();
        // Nothing is listed, the notification window still holds only Call, and the test expects
        // the alarm clock off.
        QVERIFY(rows(nud).isEmpty());
        QCOMPARE(program->notificationWindow().nudList->count(), 1);
        QVERIFY(!nud.AlarmClock->isEnabled());
    }

    // With ShowMissed off, Pills at 07:30 is passed silently: no row, the alarm moves on to 07:30
    // and no missed.json is written.
    void withShowMissedOffEventsMoveOnSilently()
    {
        writeSettings([](Settings& s) {
            s.LastSeen = u"2026-05-08T22:00:00.000"_s;
            s.ShowMissed = false;
        });
        QVERIFY(EventFile::write(eventFile(), {daily(u"Pills"_s, m_today, hm(7, 30))}));
        auto program = m_run.start();
        QVERIFY(rows(program->mainController()).isEmpty());
        QCOMPARE(program->mainController().AlarmClock->alarmTime(), QTime(7, 30));
        QVERIFY(!QFile::exists(m_run.folder + u"/missed.json"_s));
    }

    // LastSeen is midnight; a reboot at 01:00, Call at 02:00 and a web page at 03:00 are all past
    // at 08:00 and are listed in time order.
    void windowButtonsAndTheShutdownQuestion()
    {
        writeSettings([&](Settings& s) { s.LastSeen = u"2026-05-09T00:00:00.000"_s; });
        EventRecord bye = simpleRecord(u"Bye"_s, m_today, hm(1, 0));
        bye.setNumber(EvField::EvType, EvShutdown);
        bye.setNumber(EvField::EvShutType, ShutReboot);
        EventRecord web = simpleRecord(u"Web"_s, m_today, hm(3, 0));
        web.setNumber(EvField::EvType, EvOpenUrl);
        web.setText(EvField::EvURL, u"https://example.org/"_s);
        QVERIFY(EventFile::write(eventFile(), {bye, simpleRecord(u"Call"_s, m_today, hm(2, 0)), web}));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(rows(nud).size(), 3);
        QCOMPARE(rows(nud).first(), u"Bye | 9 May 2026 01:00:00 | Shutdown: Reboot | 1"_s);

        // Answers the shutdown question with No without a dialog: no Power call is made and all
        // three rows stay.
        MissedEventsWindow::setNextAnswer(false);
        clickRow(nud, 0, MissedEventsWindow::RunColumn);
        QVERIFY(m_run.log.calls.filter(u"Power"_s).isEmpty());
        QCOMPARE(rows(nud).size(), 3);

        clickRow(nud, 1, MissedEventsWindow::DismissColumn); // Call
        QCOMPARE(rows(nud).size(), 2);
        // Run all runs Web but not the shutdown row, which stays listed and leaves Run all
        // disabled.
        nud.missedEventsWindow()->runAllButton->click(); // Web only
        QCOMPARE(m_run.log.calls.filter(u"Url:"_s), QStringList{u"Url:https://example.org/"_s});
        QCOMPARE(rows(nud), QStringList{u"Bye | 9 May 2026 01:00:00 | Shutdown: Reboot | 1"_s});
        QVERIFY(!nud.missedEventsWindow()->runAllButton->isEnabled());

        MissedEventsWindow::setNextAnswer(true);
        // Answered Yes, the reboot runs, the window closes and the missed list is empty.
        clickRow(nud, 0, MissedEventsWindow::RunColumn);
        QCOMPARE(m_run.log.calls.filter(u"Power"_s), QStringList{u"Power:Reboot"_s});
        QVERIFY(!nud.missedEventsWindow()->isVisible());
        QVERIFY(nud.missedEvents().isEmpty());
    }

    // The keyboard alone: Tab leaves the list, Space and Enter press the row button in focus, Escape closes. A
    // screen reader hears which event a row button acts on; a long name is elided, never pushing the buttons away.
    void keyboardAndScreenReaderDealWithTheList()
    {
        writeSettings([&](Settings& s) { s.LastSeen = u"2026-05-09T00:00:00.000"_s; });
        // Three times the name, so the cell must elide it and keep the tooltip whole.
        const QString longName = u"Call the garage about the winter tyres and ask them for a date"_s.repeated(3);
        EventRecord web = simpleRecord(u"Web"_s, m_today, hm(3, 0));
        web.setNumber(EvField::EvType, EvOpenUrl);
        web.setText(EvField::EvURL, u"https://example.org/"_s);
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(longName, m_today, hm(2, 0)), web}));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        MissedEventsWindow* window = nud.missedEventsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableView* list = window->missedList;
        const QAbstractItemModel* model = list->model();
        QCOMPARE(model->index(1, MissedEventsWindow::RunColumn).data(Qt::AccessibleTextRole).toString(),
                 u"Run Web now"_s);
        QCOMPARE(model->index(1, MissedEventsWindow::DismissColumn).data(Qt::AccessibleTextRole).toString(),
                 u"Dismiss Web"_s);
        QCOMPARE(model->index(0, MissedEventsWindow::NameColumn).data(Qt::ToolTipRole).toString(), longName);
        // The count and Dismiss cells of the long row must still lie inside the viewport.
        for (const int column : {MissedEventsWindow::CountColumn, MissedEventsWindow::DismissColumn})
            QVERIFY(list->viewport()->rect().contains(list->visualRect(model->index(0, column))));

        list->setFocus();
        // Tab leaves the list for Run all instead of moving between cells.
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->runAllButton);
        list->setFocus();
        list->setCurrentIndex(model->index(0, MissedEventsWindow::DismissColumn));
        // Space on row 0's Dismiss removes the long-named row, leaving Web as row 0.
        QTest::keyClick(list, Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(rows(nud).size(), 1);
        list->setCurrentIndex(model->index(0, MissedEventsWindow::RunColumn));
        // Return on Web's Run opens it; with no rows left the window closes.
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(m_run.log.calls.filter(u"Url:"_s), QStringList{u"Url:https://example.org/"_s});
        QVERIFY(!window->isVisible());
    }

    void escapeClosesTheList()
    {
        writeSettings([&](Settings& s) { s.LastSeen = u"2026-05-09T00:00:00.000"_s; });
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Call"_s, m_today, hm(2, 0))}));
        auto program = m_run.start();
        MissedEventsWindow* window = program->mainController().missedEventsWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Escape goes to the focus widget, or to the window when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(rows(program->mainController()).size(), 0);
        QCOMPARE(program->mainController().missedEvents().entries().size(), 1); // closed, not dismissed
    }

    // The first start lists Call and ends at once; the second still lists it; after Dismiss all
    // and an ending, the third lists nothing.
    void theListOutlivesARestartUntilDismissed()
    {
        writeSettings([&](Settings& s) { s.LastSeen = u"2026-05-09T00:00:00.000"_s; });
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Call"_s, m_today, hm(2, 0))}));
        m_run.start().reset();
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(rows(nud), QStringList{u"Call | 9 May 2026 02:00:00 | Notification | 1"_s});
        nud.missedEventsWindow()->dismissAllButton->click();
        program.reset();
        QVERIFY(rows(m_run.start()->mainController()).isEmpty());
    }

    // Tea at 16:00 with a sound fires at 16:00:00.300; a 15-minute snooze adds "Tea (snoozed)" at
    // 16:15 with the same sound and the delete flag, and stores 15 as the new snooze length.
    void snoozeBringsTheNotificationBack()
    {
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(16, 0));
        tea.setText(EvField::EvCS, u"/sounds/kettle.wav"_s);
        QVERIFY(EventFile::write(eventFile(), {tea}));
        m_run.clock.set(m_today, hm(15, 59, 59));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(program->notificationWindow().snoozeMinutes(), 5);
        m_run.clock.set(m_today, hm(16, 0) + 300);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible());
        program->notificationWindow().setSnoozeMinutes(15);
        program->notificationWindow().snoozeButton->click();

        const QList<EventRecord> saved = EventFile::read(eventFile()).records;
        QCOMPARE(saved.size(), 2);
        const EventRecord& snoozed = saved.last();
        QCOMPARE(snoozed.text(EvField::EvName), u"Tea (snoozed)"_s);
        QCOMPARE(snoozed.text(EvField::EvCS), u"/sounds/kettle.wav"_s);
        QCOMPARE(snoozed.time(EvField::EvTime), hm(16, 15));
        QVERIFY(snoozed.flag(EvField::EvDelete));
        QCOMPARE(TestSupport::readJson(m_run.settingsPath).value(u"SnoozeMinutes").toInt(), 15);
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Tea (snoozed), today 16:15"_s);

        // The snoozed copy fires; the sound has played for both firings, and the copy is removed,
        // leaving the original record.
        m_run.clock.set(m_today, hm(16, 15) + 300);
        nud.AlarmClock->check();
        QCOMPARE(program->notificationWindow().nudList->item(0)->text(), u"Tea (snoozed) - 16:15:00"_s);
        QVERIFY(m_run.sound.log().join(u'\n').count(u"kettle.wav"_s) >= 2);
        QCOMPARE(EventFile::read(eventFile()).records.size(), 1); // deleted on completion
    }

    // At 12:00 with Tea at 16:00, the timer waits 4 h − 1 h = 3 h; started at once after the clock
    // moves to 15:00, it creates the window hidden and does not start again.
    void theNotificationWindowIsReadiedAnHourAhead()
    {
        // Nothing due within the hour: the window is not measured nor made; an hour before the event it is.
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Tea"_s, m_today, hm(16, 0))}));
        m_run.clock.set(m_today, hm(12, 0));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QVERIFY(!program->notificationWindow().testAttribute(Qt::WA_WState_Created));
        auto* ahead = nud.findChild<QTimer*>(u"prepareAhead"_s);
        QVERIFY(ahead && ahead->isActive() && ahead->isSingleShot());
        QCOMPARE(ahead->interval(), 3 * 3'600'000);
        m_run.clock.set(m_today, hm(15, 0));
        ahead->start(0); // the hour before comes
        QTRY_VERIFY(program->notificationWindow().testAttribute(Qt::WA_WState_Created));
        QVERIFY(!program->notificationWindow().isVisible());
        QVERIFY(!ahead->isActive());

        // An event armed within the hour readies it at once.
        program.reset();
        // At 15:30 Tea is within the hour, so the window exists right after start.
        m_run.clock.set(m_today, hm(15, 30));
        program = m_run.start();
        QVERIFY(program->notificationWindow().testAttribute(Qt::WA_WState_Created));
    }

    // Started at 23:59:59, the timer waits 1000 to 1200 ms for midnight; after it fires at
    // 00:00:00.100 the tip says today and the next wait is more than 23 hours.
    void theTooltipTurnsAtMidnight()
    {
        QVERIFY(EventFile::write(eventFile(), {simpleRecord(u"Trip"_s, m_today.addDays(1), hm(6, 0))}));
        m_run.clock.set(m_today, hm(23, 59, 59));
        auto program = m_run.start();
        TnudForm& nud = program->mainController();
        QCOMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Trip, tomorrow 06:00"_s);
        auto* midnight = nud.findChild<QTimer*>(u"nextTipMidnight"_s);
        QVERIFY(midnight && midnight->isActive() && midnight->isSingleShot());
        QVERIFY(midnight->interval() >= 1000 && midnight->interval() <= 1200);
        m_run.clock.set(m_today.addDays(1), 100);
        midnight->start(0); // midnight comes
        QTRY_COMPARE(nud.NudTrayIcon->toolTip(), u"Nudgel!\nNext: Trip, today 06:00"_s);
        QVERIFY(midnight->interval() > 23 * 3'600'000); // the next wake-up is the next midnight
    }
};

// Runs the tests under the program's own NudgelApplication.
int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestMissedEventsProgram test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_missed_events.moc"
