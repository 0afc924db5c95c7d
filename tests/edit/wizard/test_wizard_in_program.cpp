// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The wizard as the running program starts it from the tray menu: the event it creates is saved, armed, fires,
// and is there again at the next start.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "app/tray_menu.h"
#include "engine/event_file.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/notification_window.h"
#include "tests/edit/wizard/wizard_driver.h"
#include "tests/engine/ui/fake_sound_output.h"
#include "tests/support/program_run.h"
#include "tests/support/engine_fixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimeEdit>

using namespace Qt::StringLiterals;
using namespace WizardDriver;

// One program run is shared by the test functions; init() puts it back before each of them, so
// each test starts from the same day, time and folder.
class TestWizardInProgram : public QObject
{
    Q_OBJECT

    const QDate m_today{2026, 5, 9};
    // The run starts at 15:00 on m_today. m_clock and m_folder refer into it, so moving the clock
    // or reading the folder acts on what start() hands to the program.
    ProgramRun m_run{m_today, hm(15, 0)};
    ManualClock& m_clock = m_run.clock;
    const QString& m_folder = m_run.folder;

    // Each call builds a new Program from the same run, so calling it a second time, after the
    // first program is gone, acts as a restart.
    std::unique_ptr<Program> start() { return m_run.start(); }

private slots:
    void init()
    {
        m_run.reset();
        // The wizard's time picker is checked against this hour, so the clock goes back to 15:00
        // even after a test moved it.
        m_clock.set(m_today, hm(15, 0));
        // Any error box the program would show becomes a test failure carrying its text.
        ErrorBox::setHandler([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    }

    void wizardItemCreatesAnEventThatFiresAndStays()
    {
        {
            // The program lives only inside this block, so the event file is read at 85 after it
            // has been destroyed.
            auto program = start();
            TnudForm& nud = program->mainController();
            TrayMenu& menu = *nud.TrayPopupMenu;
            QVERIFY(menu.WizItem->isEnabled());
            // The alarm clock is off while the table holds no event, and on once the wizard adds
            // one.
            QVERIFY(!nud.AlarmClock->isEnabled());

            // A failed check inside the lambda only leaves the lambda, so this result is kept and
            // checked after the wizard closes.
            bool itemsGreyedWhileOpen = false;
            QVERIFY(whileOpen(
                [&](TnudWizForm& w) {
                    itemsGreyedWhileOpen = !menu.WizItem->isEnabled() && !menu.PropItem->isEnabled();
                    QCOMPARE(w.parentWidget(), &nud);
                    QCOMPARE(w.wizTimePicker->time(), QTime(15, 0));
                    next(w);
                    typeInto(w.wizNameEdit, u"Tea"_s);
                    // Skips however many pages lie between the name and the time.
                    while (w.wizPage != TnudWizForm::WhenPage)
                        next(w);
                    // typeInto sends the digits 160000, section by section.
                    typeInto(w.wizTimePicker, u"16:00:00"_s);
                    next(w);
                    next(w);
                },
                [&] { menu.WizItem->trigger(); }));
            QVERIFY(itemsGreyedWhileOpen);
            QVERIFY(menu.WizItem->isEnabled());
            QCOMPARE(nud.table().recordCount(), 1);
            QCOMPARE(nud.table().recordCount(), 1);
            QVERIFY(nud.AlarmClock->isEnabled());
            QCOMPARE(nud.AlarmClock->alarmTime(), QTime(16, 0));

            // The time is set 5 ms past the 16:00 alarm, and the check is run directly.
            m_clock.set(m_today, hm(16, 0) + 5);
            nud.AlarmClock->check();
            QVERIFY(program->notificationWindow().isVisible());
            QCOMPARE(program->notificationWindow().nudList->item(0)->text(), u"Tea - 16:00:00"_s);
        }
        const QList<EventRecord> saved = EventFile::read(m_folder + u"/nudgel.dat"_s).records;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().text(EvField::EvName), u"Tea"_s);

        // 15:30 is before the saved 16:00 alarm, so the restarted program has to arm it again for
        // today.
        m_clock.set(m_today, hm(15, 30));
        auto again = start();
        QCOMPARE(again->mainController().table().recordCount(), 1);
        QCOMPARE(again->mainController().table().at(0).text(EvField::EvName), u"Tea"_s);
        QCOMPARE(again->mainController().AlarmClock->alarmTime(), QTime(16, 0));
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestWizardInProgram test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_wizard_in_program.moc"
