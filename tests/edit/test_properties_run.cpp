// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// One run of the Properties dialog inside the whole program, from the tray item to the end: the backup, OK and
// Cancel, and an event that a new user sets up and that then fires on time.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "app/tray_menu.h"
#include "desk/clock_face.h"
#include "desk/desk_style.h"
#include "desk/font_picker.h"
#include "desk/sticker_form.h"
#include "edit/connect_page.h"
#include "edit/param_page.h"
#include "edit/properties_dialog.h"
#include "edit/schedule_dialog.h"
#include "edit/spin_edit.h"
#include "edit/sticker_page.h"
#include "engine/event_file.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/notification_window.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

class TestPropertiesRun : public QObject
{
    Q_OBJECT

    const QDate m_today{2026, 5, 9};
    ProgramRun m_run{m_today, hm(15, 0)};
    ManualClock& m_clock = m_run.clock;
    const QString& m_folder = m_run.folder;
    const QString& m_settingsPath = m_run.settingsPath;

    std::unique_ptr<Program> start() { return m_run.start(); }

    QList<EventRecord> fileRecords(const QString& name = u"nudgel.dat"_s) const
    {
        return EventFile::read(m_folder + u'/' + name).records;
    }

    // Opens Properties from the tray and runs `inside` on the dialog while it is open. `inside` ends the dialog;
    // a dialog still open afterwards (a failed check) is cancelled so the test goes on.
    static void runProperties(TnudForm& nud, const std::function<void(TcfgForm&)>& inside)
    {
        bool ran = false;
        QPointer<TcfgForm> form;
        QTimer::singleShot(0, &nud, [&] {
            ran = true;
            form = qobject_cast<TcfgForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            const auto close = qScopeGuard([&form] {
                if (form && form->isVisible())
                    form->reject();
            });
            inside(*form);
        });
        nud.TrayPopupMenu->PropItem->trigger();
        QVERIFY(ran);
        QVERIFY(!form); // gone once closed
    }

private slots:
    void init()
    {
        m_run.reset();
        m_clock.set(m_today, hm(15, 0));
        ErrorBox::setHandler([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    }

    void cancelPutsEverythingBack_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelPutsEverythingBack()
    {
        QFETCH(bool, closeBox);
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(16, 0));
        tea.setText(EvField::EvCS, u"/sounds/kettle.wav"_s);
        const QList<EventRecord> written = TestSupport::withLastingIdentities(
            {tea, TestSupport::fullRecord(1), simpleRecord(u"Walk"_s, m_today, hm(18, 0))});
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, written));
        auto program = start();
        TnudForm& nud = program->mainController();
        // The recurring event, due long ago, moved on at start: what Cancel gives back is the table as it stood
        // when the dialog opened.
        const QList<EventRecord> before = nud.table().storedRecords();
        QCOMPARE(before.size(), 3);
        QVERIFY(before.at(1).date(EvField::EvDate) > written.at(1).date(EvField::EvDate));
        QVERIFY(!nud.PropertiesOpen);

        runProperties(nud, [&](TcfgForm& form) {
            // While it is open: the flag is set, neither editing item works, and the backup holds the table.
            QVERIFY(nud.PropertiesOpen);
            QVERIFY(!nud.TrayPopupMenu->PropItem->isEnabled());
            QVERIFY(!nud.TrayPopupMenu->WizItem->isEnabled());
            QVERIFY(form.isModal());
            QCOMPARE(fileRecords(u"rb.dat"_s), before);

            QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
            QTest::keyClicks(form.cfgEvEdit, u"New one"_s);
            clickRow(form.EvGrid, 1);
            QTest::mouseClick(form.cfgRemoveButton, Qt::LeftButton);
            clickRow(form.EvGrid, 0);
            form.cfgDatePicker->setDate(m_today.addDays(3));
            pickItem(form.cfgTypeCombo, EvOpenUrl);
            QTest::keyClicks(form.cfgURLEdit, u"https://example.org/"_s);
            clickTitle(form.EvGrid->titleRow(), 1);
            QCOMPARE(nud.table().recordCount(), 3);
            if (closeBox)
                form.close();
            else
                QTest::mouseClick(form.cfgCancelButton, Qt::LeftButton);
        });

        QVERIFY(!nud.PropertiesOpen);
        QVERIFY(nud.TrayPopupMenu->PropItem->isEnabled());
        QCOMPARE(nud.table().recordCount(), 3);
        QCOMPARE(nud.table().recordCount(), 3);
        QList<EventRecord> now = nud.table().storedRecords();
        QCOMPARE(now, before);
        QCOMPARE(fileRecords(), before);
        // The order chosen by a title click stays, though Cancel was pressed.
        QCOMPARE(nud.settings().Index, u"ADateIndex"_s);
        QCOMPARE(nud.table().orderName(), u"ADateIndex"_s);
        // The next event is armed anew.
        QVERIFY(nud.AlarmClock->isEnabled());
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(16, 0));
    }

    void okSavesTheTableAndTheSettings()
    {
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {simpleRecord(u"Walk"_s, m_today, hm(18, 0))}));
        auto program = start();
        TnudForm& nud = program->mainController();
        runProperties(nud, [&](TcfgForm& form) {
            QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
            QTest::keyClicks(form.cfgEvEdit, u"Call mum"_s);
            form.cfgTimePicker->setTime(QTime(17, 30));
            clickTitle(form.EvGrid->titleRow(), 2);
            QTest::mouseClick(form.cfgDelCheckBox, Qt::LeftButton);
            // Enter in an edit is OK; the tick just made is saved with the rest.
            QTest::keyClick(form.cfgEvEdit, Qt::Key_Return);
        });
        const QList<EventRecord> saved = fileRecords();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved[1].text(EvField::EvName), u"Call mum"_s);
        QCOMPARE(saved[1].time(EvField::EvTime), hm(17, 30));
        QVERIFY(saved[1].flag(EvField::EvDelete));
        QCOMPARE(nud.table().recordCount(), 2);
        QCOMPARE(TestSupport::readJson(m_settingsPath).value(u"Index"_s).toString(), u"ATimeIndex"_s);
        QCOMPARE(TestSupport::readJson(m_settingsPath).value(u"EvNum"_s).toInt(), 2);
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(17, 30));
    }

    // Cancel drops the user's edits only: what a firing did while the dialog was open (a one-off deleted on
    // completion, a daily event moved on) is applied to the backup as well and stays.
    void cancelKeepsWhatAFiringDid()
    {
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(15, 1));
        tea.setFlag(EvField::EvDelete, true);
        EventRecord pill = simpleRecord(u"Pill"_s, m_today, hm(15, 1));
        pill.setFlag(EvField::EvRec, true);
        pill.setNumber(EvField::EvRecDays, 1);
        const QList<EventRecord> before =
            TestSupport::withLastingIdentities({tea, pill, simpleRecord(u"Walk"_s, m_today, hm(18, 0))});
        pill = before[1];
        const EventRecord walk = before[2];
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, before));
        auto program = start();
        TnudForm& nud = program->mainController();
        runProperties(nud, [&](TcfgForm& form) {
            // The user renames Pill and Walk, then the two fire before the dialog is cancelled.
            clickRow(form.EvGrid, 0);
            QCOMPARE(form.cfgEvEdit->text(), u"Pill"_s);
            form.cfgEvEdit->selectAll();
            QTest::keyClicks(form.cfgEvEdit, u"Pill renamed"_s);
            clickRow(form.EvGrid, 2);
            form.cfgEvEdit->selectAll();
            QTest::keyClicks(form.cfgEvEdit, u"Walk renamed"_s);
            m_clock.set(m_today, hm(15, 1, 2));
            nud.AlarmClock->check();
            QCOMPARE(nud.table().recordCount(), 2);
            QVERIFY(program->notificationWindow().isVisible());
            QTest::mouseClick(form.cfgCancelButton, Qt::LeftButton);
        });
        EventRecord pillMoved = pill;
        pillMoved.setDate(EvField::EvDate, m_today.addDays(1));
        const QList<EventRecord> expected = {pillMoved, walk};
        QCOMPARE(nud.table().storedRecords(), expected);
        QCOMPARE(nud.table().recordCount(), 2);
        QCOMPARE(fileRecords(u"rb.dat"_s), expected);
        // Pill is next, tomorrow; the file is brought in line by the next save.
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(18, 0));
        nud.eventStore().SaveEventFile();
        QCOMPARE(fileRecords(), expected);
    }

    void optionPagesAtCancelAndOk()
    {
        auto program = start();
        TnudForm& nud = program->mainController();
        TStickerForm& sticker = program->sticker();
        const Settings& s = nud.settings();
        TimeOfDayAlarm* chimeAlarm = nud.DingClock->alarm();
        QVERIFY(!chimeAlarm->isEnabled());
        const auto tick = [](QAbstractButton* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        };

        // Cancel: what was typed and ticked goes; the colour the sticker was given stays.
        runProperties(nud, [&](TcfgForm& form) {
            form.cfgPageControl->setCurrentIndex(1);
            tick(form.cfgParamSheet->Alarm1hCheckBox);
            form.cfgPageControl->setCurrentIndex(2);
            QTest::keyClicks(form.cfgStickerSheet->cfgStickerMemo, u"Dentist"_s);
            FakeColorPicker::setNextAnswer(QColor(255, 200, 0));
            QTest::mouseClick(form.cfgStickerSheet->cfgStickerColorButton, Qt::LeftButton);
            form.cfgPageControl->setCurrentIndex(3);
            QTest::keyClicks(form.cfgConnectSheet->cfgUserEdit, u"bob"_s);
            QTest::mouseClick(form.cfgCancelButton, Qt::LeftButton);
        });
        QVERIFY(!s.Ding1h);
        QCOMPARE(s.StickerText, QString());
        QCOMPARE(s.User, QString());
        QCOMPARE(sticker.StickerLabel->text(), TStickerForm::emptyHint()); // the note stays empty
        QCOMPARE(s.StickerColor, DeskStyle::packedFromColor(QColor(255, 200, 0)));
        QCOMPARE(sticker.palette().color(QPalette::Window), QColor(255, 200, 0));
        QVERIFY(!chimeAlarm->isEnabled());

        // OK: everything is taken over, saved, and the new chime is armed at once.
        runProperties(nud, [&](TcfgForm& form) {
            form.cfgPageControl->setCurrentIndex(1);
            tick(form.cfgParamSheet->Alarm1hCheckBox);
            QVERIFY(form.cfgParamSheet->cfgAlarm1hTalkRadio->isChecked());
            form.cfgPageControl->setCurrentIndex(2);
            QTest::keyClicks(form.cfgStickerSheet->cfgStickerMemo, u"Dentist"_s);
            QTest::keyClick(form.cfgStickerSheet->cfgStickerMemo, Qt::Key_Return);
            QTest::keyClicks(form.cfgStickerSheet->cfgStickerMemo, u"at 5"_s);
            tick(form.cfgStickerSheet->cfgShowStickerCheckBox);
            form.cfgPageControl->setCurrentIndex(3);
            ConnectPage& connect = *form.cfgConnectSheet;
            QTest::keyClicks(connect.cfgUserEdit, u"bob"_s);
            QTest::keyClicks(connect.cfgPasswordEdit, u"hunter2"_s);
            connect.cfgTimeoutEdit->setFocus();
            connect.cfgTimeoutEdit->selectAll();
            QTest::keyClick(connect.cfgTimeoutEdit, Qt::Key_Backspace);
            connect.SyncHostComboBox->setFocus();
            QTest::keyClicks(connect.SyncHostComboBox, u"time.example.org"_s);
            // Enter presses OK while the host list still has the focus.
            QTest::keyClick(connect.SyncHostComboBox, Qt::Key_Return);
        });
        QVERIFY(s.Ding1h);
        QVERIFY(!s.Sound1h);
        QCOMPARE(s.StickerText, u"Dentist\r\nat 5"_s);
        QVERIFY(s.ShowSticker);
        QCOMPARE(s.User, u"bob"_s);
        QCOMPARE(s.Pas, u"hunter2"_s);
        QCOMPARE(s.Timeout, 1);
        QCOMPARE(s.SyncServer, u"time.example.org"_s);
        // The sticker shows the new note but is not shown by OK.
        QCOMPARE(sticker.StickerLabel->text(), u"Dentist\nat 5"_s);
        QVERIFY(!sticker.isVisible());
        QVERIFY(chimeAlarm->isEnabled());
        QCOMPARE(chimeAlarm->alarmTime(), QTime(16, 0));
        const QJsonObject saved = TestSupport::readJson(m_settingsPath);
        QCOMPARE(saved.value(u"Ding1h"_s).toInt(), 1);
        QCOMPARE(saved.value(u"StickerText"_s).toString(), u"Dentist\r\nat 5"_s);
        QCOMPARE(saved.value(u"SyncServer"_s).toString(), u"time.example.org"_s);
        QCOMPARE(saved.value(u"Timeout"_s).toInt(), 1);
        QVERIFY(!saved.value(u"Pas"_s).toString().contains(u"hunter2"_s));

        // Remembered after a restart, the sticker's colour (saved when it went) included.
        program.reset();
        program = start();
        const Settings& again = program->mainController().settings();
        QVERIFY(again.Ding1h);
        QCOMPARE(again.StickerText, u"Dentist\r\nat 5"_s);
        QCOMPARE(again.Pas, u"hunter2"_s);
        QCOMPARE(again.SyncServer, u"time.example.org"_s);
        QCOMPARE(again.StickerColor, DeskStyle::packedFromColor(QColor(255, 200, 0)));
        QVERIFY(program->sticker().isVisible());
        QVERIFY(program->mainController().DingClock->alarm()->isEnabled());
    }

    void newUserSetsUpADailyNotification()
    {
        auto program = start();
        TnudForm& nud = program->mainController();
        QVERIFY(!nud.AlarmClock->isEnabled());
        runProperties(nud, [&](TcfgForm& form) {
            QVERIFY(!form.cfgEvEdit->isEnabled());
            QTest::mouseClick(form.cfgAddButton, Qt::LeftButton);
            QTest::keyClicks(form.cfgEvEdit, u"Stretch"_s);
            // Two minutes from now, typed into the time picker's minutes.
            form.cfgTimePicker->setFocus();
            form.cfgTimePicker->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClicks(form.cfgTimePicker, u"02"_s);
            QCOMPARE(form.cfgTimePicker->time(), QTime(15, 2));
            QTest::mouseClick(form.cfgRecDBCheckBox, Qt::LeftButton);
            QVERIFY(form.ScheduleButton->isEnabled());
            QTimer::singleShot(0, &form, [] {
                auto* sched = qobject_cast<TSchedForm*>(QApplication::activeModalWidget());
                QVERIFY(sched);
                sched->RecDaysEdit->setFocus();
                sched->RecDaysEdit->selectAll();
                QTest::keyClicks(sched->RecDaysEdit, u"1"_s);
                QTest::mouseClick(sched->OKButton, Qt::LeftButton);
            });
            QTest::mouseClick(form.ScheduleButton, Qt::LeftButton);
            QTest::mouseClick(form.cfgOkButton, Qt::LeftButton);
        });
        QCOMPARE(nud.table().recordCount(), 1);
        QVERIFY(nud.AlarmClock->isEnabled());
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(15, 2));

        m_clock.set(m_today, hm(15, 2) + 300);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible());
        QCOMPARE(program->notificationWindow().nudList->item(0)->text(), u"Stretch - 15:02:00"_s);
        const QList<EventRecord> saved = fileRecords();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].date(EvField::EvDate), m_today.addDays(1));
        QCOMPARE(saved[0].time(EvField::EvTime), hm(15, 2));
        QVERIFY(saved[0].flag(EvField::EvRec));
        QCOMPARE(saved[0].number(EvField::EvRecDays), 1);
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(15, 2));
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestPropertiesRun test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_properties_run.moc"
