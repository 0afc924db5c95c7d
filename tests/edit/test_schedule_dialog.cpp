// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The Schedule dialog, opened from the Properties dialog's "&Schedule..." and driven while it runs.
#include "edit/schedule_dialog.h"
#include "edit/spin_edit.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "tests/edit/edit_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Every event these tests open falls on this date. With no finish date stored, the Schedule
// dialog's finish-date picker starts on it, and OK stores it anyway while "Recur till" stays
// unticked.
const QDate kEventDate(2026, 5, 10);

// Clicks "&Schedule..." and runs `inside` on the Schedule dialog while it is open. `inside` ends the dialog with
// one of its buttons; a dialog still open afterwards (a failed check) is cancelled so the test goes on.
void runSchedule(TcfgForm& form, const std::function<void(TSchedForm&)>& inside)
{
    // The queued lambda sets this flag. It is checked after the click, so a dialog that never
    // opened, or never ran the lambda, fails here instead of passing with no checks done.
    bool ran = false;
    QPointer<TSchedForm> sched;
    // The timer is armed before the click because the click on "&Schedule..." returns only once
    // the modal dialog has closed. The zero-delay call therefore runs inside the dialog's own
    // event loop, where the active modal widget is the Schedule dialog.
    QTimer::singleShot(0, &form, [&] {
        ran = true;
        sched = qobject_cast<TSchedForm*>(QApplication::activeModalWidget());
        QVERIFY(sched);
        // The guard also runs when a failing QVERIFY inside `inside` returns early. It rejects a
        // dialog that is still visible, so the nested event loop ends, the click returns and the
        // test goes on.
        const auto close = qScopeGuard([&sched] {
            if (sched && sched->isVisible())
                sched->reject();
        });
        QVERIFY(sched->isModal());
        inside(*sched);
    });
    QTest::mouseClick(form.ScheduleButton, Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(!sched); // gone once closed
}

// Select all and Backspace empty the field first, so `text` replaces the old value instead of
// being inserted into it. An empty `text` leaves the field blank, which is how the tests check
// that an emptied count is taken as 0.
void typeInto(SpinEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Only the recurrence flag is set. The four counts, "use finish date" and the finish date stay
// null, and the Cancel test checks that they are still null afterwards.
EventRecord recurring(const QString& name)
{
    EventRecord r = eventOf(name, EvNotification, kEventDate, hm(9, 0));
    r.setFlag(EvField::EvRec, true);
    return r;
}
} // namespace

class TestScheduleDialog : public QObject
{
    Q_OBJECT

private slots:
    // A recurring event with no counts must open with every count at 0 and the finish-date picker
    // greyed on the event's date. Typing 7 days and ticking the box, then Cancel, must leave all
    // six schedule fields null and the table back in Browse.
    void neverSetOpensEmptyAndCancelKeepsIt()
    {
        EditFixture e;
        TcfgForm& form = e.open({recurring(u"Daily"_s)});
        runSchedule(form, [](TSchedForm& sched) {
            QCOMPARE(sched.windowTitle(), u"Schedule"_s);
            QCOMPARE(sched.Label2->text(), u"&month(s)"_s);
            QCOMPARE(sched.Label3->text(), u"&day(s)"_s);
            QCOMPARE(sched.Label5->text(), u"&hour(s)"_s);
            QCOMPARE(sched.Label6->text(), u"mi&nute(s)"_s);
            QCOMPARE(sched.Label4->text(), u"Interval"_s);
            QCOMPARE(sched.Label1->text(), u"Finish date"_s);
            QCOMPARE(sched.UseFinDateCheckBox->text(), u"&Recur till"_s);
            QVERIFY(sched.OKButton->isDefault());
            // Each of the four counts holds 0 to 999 and starts at 0 here, because the event
            // stores no value for any of them.
            for (SpinEdit* edit : {sched.RecMonthsEdit, sched.RecDaysEdit, sched.RecHoursEdit, sched.RecMinutesEdit}) {
                QCOMPARE(edit->value(), 0);
                QCOMPARE(edit->minimum(), 0);
                QCOMPARE(edit->maximum(), 999);
            }
            QVERIFY(!sched.UseFinDateCheckBox->isChecked());
            QCOMPARE(sched.FinDatePicker->date(), kEventDate);
            QVERIFY(!sched.FinDatePicker->isEnabled());
            // Tab order: the four counts, the box, the picker, the buttons.
            const QList<QWidget*> order = {sched.RecMonthsEdit,  sched.RecDaysEdit,        sched.RecHoursEdit,
                                           sched.RecMinutesEdit, sched.UseFinDateCheckBox, sched.FinDatePicker,
                                           sched.OKButton,       sched.CancelButton,       sched.HelpButton};
            // The check compares consecutive pairs, so the nine widgets must form one unbroken Tab
            // chain from the months count to Help.
            for (qsizetype i = 1; i < order.size(); ++i)
                QCOMPARE(nextTabStop(order[i - 1]), order[i]);
            typeInto(sched.RecDaysEdit, u"7"_s);
            QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
            QTest::mouseClick(sched.CancelButton, Qt::LeftButton);
        });
        const EventRecord& r = e.current();
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        for (EvField field : {EvField::EvRecMonths, EvField::EvRecDays, EvField::EvRecHours, EvField::EvRecMinutes,
                              EvField::EVRecUseFinDate, EvField::EvRecFinDate})
            QVERIFY(r.isNull(field));
    }

    // Closing the window is a Cancel: the 5 typed into the days count is dropped, and the event
    // keeps its stored 1.
    void closeBoxCancels()
    {
        EditFixture e;
        EventRecord r = recurring(u"Daily"_s);
        r.setNumber(EvField::EvRecDays, 1);
        TcfgForm& form = e.open({r});
        runSchedule(form, [](TSchedForm& sched) {
            typeInto(sched.RecDaysEdit, u"5"_s);
            sched.close();
        });
        QCOMPARE(e.current().number(EvField::EvRecDays), 1);
    }

    // The stored counts, flag and finish date fill the dialog's fields as they are.
    void filledFromTheEvent()
    {
        EditFixture e;
        EventRecord r = recurring(u"Quarterly"_s);
        r.setNumber(EvField::EvRecMonths, 3);
        r.setNumber(EvField::EvRecDays, 2);
        r.setNumber(EvField::EvRecHours, 12);
        r.setNumber(EvField::EvRecMinutes, 30);
        r.setFlag(EvField::EVRecUseFinDate, true);
        r.setDate(EvField::EvRecFinDate, QDate(2027, 1, 31));
        TcfgForm& form = e.open({r});
        runSchedule(form, [](TSchedForm& sched) {
            QCOMPARE(sched.RecMonthsEdit->value(), 3);
            QCOMPARE(sched.RecDaysEdit->value(), 2);
            QCOMPARE(sched.RecHoursEdit->value(), 12);
            QCOMPARE(sched.RecMinutesEdit->value(), 30);
            QVERIFY(sched.UseFinDateCheckBox->isChecked());
            QVERIFY(sched.FinDatePicker->isEnabled());
            QCOMPARE(sched.FinDatePicker->date(), QDate(2027, 1, 31));

            // Clearing the box greys the picker and keeps its date; ticking it again brings it back.
            QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
            QVERIFY(!sched.FinDatePicker->isEnabled());
            QCOMPARE(sched.FinDatePicker->date(), QDate(2027, 1, 31));
            QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
            QVERIFY(sched.FinDatePicker->isEnabled());
            QTest::mouseClick(sched.CancelButton, Qt::LeftButton);
        });
    }

    // The clock is set to 01:00 on 28 March while the event's date is the 27th, which has passed,
    // so the list starts from the following day.
    void nextFiveFollowTheCounts()
    {
        // Daily at 02:30 from 28 March: Berlin skips 02:00-03:00 on the 29th, so that one goes off at 03:00.
        EditFixture e;
        e.f.clock.set(QDate(2026, 3, 28), hm(1, 0));
        EventRecord r = eventOf(u"Night"_s, EvNotification, QDate(2026, 3, 27), hm(2, 30));
        r.setFlag(EvField::EvRec, true);
        r.setNumber(EvField::EvRecDays, 1);
        TcfgForm& form = e.open({r});
        runSchedule(form, [](TSchedForm& sched) {
            const auto shown = [&] {
                QStringList out;
                for (int i = 0; i < sched.NextList->count(); ++i)
                    out << sched.NextList->item(i)->text();
                return out;
            };
            QVERIFY(sched.NextList);
            // The passed 27 March moves on first, as it will when the dialog closes.
            QCOMPARE(shown(),
                     (QStringList{u"28 Mar 2026 02:30:00"_s, u"29 Mar 2026 03:00:00"_s, u"30 Mar 2026 02:30:00"_s,
                                  u"31 Mar 2026 02:30:00"_s, u"1 Apr 2026 02:30:00"_s}));
            // With the finish date ticked on 30 March, the list stops after 29 March: the
            // occurrence on the 30th at 02:30 is not shown.
            sched.FinDatePicker->setDate(QDate(2026, 3, 30));
            QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
            QCOMPARE(shown(), (QStringList{u"28 Mar 2026 02:30:00"_s, u"29 Mar 2026 03:00:00"_s}));
            QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
            // With days 0 and months 1, the steps go by calendar month from the event's 27 March.
            // The first one still to come is 27 April, and each later one falls on the 27th at
            // 02:30.
            sched.RecDaysEdit->setValue(0);
            sched.RecMonthsEdit->setValue(1);
            QCOMPARE(shown(),
                     (QStringList{u"27 Apr 2026 02:30:00"_s, u"27 May 2026 02:30:00"_s, u"27 Jun 2026 02:30:00"_s,
                                  u"27 Jul 2026 02:30:00"_s, u"27 Aug 2026 02:30:00"_s}));
            QTest::mouseClick(sched.CancelButton, Qt::LeftButton);
        });
    }

    // The hours count starts at the event's 4. A "-" leaves it alone, so rows that skip it expect
    // 4 back.
    void okStores_data()
    {
        QTest::addColumn<QStringList>("typed"); // months, days, hours, minutes; "-" leaves a field as it is
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QDate>("finDate");
        QTest::newRow("daily, no finish date: the picker's date is stored anyway")
            << QStringList{u"-"_s, u"1"_s, u"-"_s, u"-"_s} << false << QList<int>{0, 1, 4, 0} << kEventDate;
        QTest::newRow("every part, with a finish date") << QStringList{u"2"_s, u"30"_s, u"999"_s, u"5"_s} << true
                                                        << QList<int>{2, 30, 999, 5} << QDate(2026, 12, 24);
        QTest::newRow("emptied fields are 0")
            << QStringList{u""_s, u""_s, u""_s, u""_s} << false << QList<int>{0, 0, 0, 0} << kEventDate;
        // The counts take at most three digits, so the fourth and later keys are ignored: "1000"
        // gives 100 and "12345" gives 123.
        QTest::newRow("a fourth digit is not taken")
            << QStringList{u"1000"_s, u"12345"_s, u"-"_s, u"-"_s} << false << QList<int>{100, 123, 4, 0} << kEventDate;
    }
    void okStores()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, tick);
        QFETCH(QList<int>, stored);
        QFETCH(QDate, finDate);
        EditFixture e;
        EventRecord r = recurring(u"Daily"_s);
        r.setNumber(EvField::EvRecHours, 4);
        TcfgForm& form = e.open({r});
        // Each row types its four entries in order, ticks the box if asked, sets the finish date
        // and presses OK.
        runSchedule(form, [&](TSchedForm& sched) {
            const QList<SpinEdit*> edits = {sched.RecMonthsEdit, sched.RecDaysEdit, sched.RecHoursEdit,
                                            sched.RecMinutesEdit};
            for (int i = 0; i < 4; ++i) {
                if (typed[i] != u"-")
                    typeInto(edits[i], typed[i]);
            }
            // The date is set only after the tick. Rows without a tick keep the picker's opening
            // date, which is kEventDate.
            if (tick) {
                QTest::mouseClick(sched.UseFinDateCheckBox, Qt::LeftButton);
                sched.FinDatePicker->setDate(finDate);
            }
            QTest::mouseClick(sched.OKButton, Qt::LeftButton);
        });
        // OK, like Cancel, must leave the table out of edit mode.
        QCOMPARE(e.f.table.state(), EvTable::State::Browse);
        const EventRecord& after = e.f.table.at(0);
        QCOMPARE((QList<int>{after.number(EvField::EvRecMonths), after.number(EvField::EvRecDays),
                             after.number(EvField::EvRecHours), after.number(EvField::EvRecMinutes)}),
                 stored);
        // After OK the months count and the finish-date flag are stored as values, even when they
        // are 0 or false, instead of staying null as they do after Cancel.
        QVERIFY(!after.isNull(EvField::EvRecMonths));
        QCOMPARE(after.flag(EvField::EVRecUseFinDate), tick);
        QVERIFY(!after.isNull(EvField::EVRecUseFinDate));
        QCOMPARE(after.date(EvField::EvRecFinDate), finDate);
    }

    // The event starts with 45 minutes. Emptying the field and pressing Return must store 0.
    void enterTakesAnEmptiedFieldAsZero()
    {
        EditFixture e;
        EventRecord r = recurring(u"Daily"_s);
        r.setNumber(EvField::EvRecMinutes, 45);
        TcfgForm& form = e.open({r});
        runSchedule(form, [](TSchedForm& sched) {
            // Waiting for the window to be shown makes the key events go to the live dialog.
            // Return then works through OK, the default button.
            QVERIFY(QTest::qWaitForWindowExposed(&sched));
            typeInto(sched.RecMinutesEdit, QString());
            QTest::keyClick(sched.RecMinutesEdit, Qt::Key_Return);
        });
        QCOMPARE(e.current().number(EvField::EvRecMinutes), 0);
    }

    // The viewer is created before the dialog opens, so the Help button has a window to show its
    // page in.
    void help()
    {
        HelpViewer viewer;
        EditFixture e;
        TcfgForm& form = e.open({recurring(u"Daily"_s)});
        runSchedule(form, [&](TSchedForm& sched) {
            QTest::mouseClick(sched.HelpButton, Qt::LeftButton);
            QVERIFY(viewer.window());
            QCOMPARE(viewer.window()->currentPage(), HelpViewer::pageFor(19));
            // The Schedule dialog stays open after Help, so it is closed with Cancel.
            QVERIFY(sched.isVisible());
            QTest::mouseClick(sched.CancelButton, Qt::LeftButton);
        });
    }
};

QTEST_MAIN(TestScheduleDialog)
#include "test_schedule_dialog.moc"
