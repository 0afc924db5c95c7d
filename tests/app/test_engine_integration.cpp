// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The whole program as it starts and runs: a notification due at 16:00 fires at 16:00 and is saved, start-up
// messages show at start, a notification's sound comes again until its window is closed, and the tray's engine
// switch re-arms.
#include "app/error_box.h"
#include "app/nudgel_application.h"
#include "app/program.h"
#include "settings/json_settings_store.h"
#include "engine/event_engine.h"
#include "engine/event_file.h"
#include "engine/sound_repeats.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/notification_window.h"
#include "tests/engine/ui/fake_sound_output.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::simpleRecord;

class TestEngineIntegration : public QObject
{
    Q_OBJECT

    const QDate m_today{2026, 5, 9};
    ProgramRun m_run{m_today, hm(15, 59, 58)};
    ManualClock& m_clock = m_run.clock;
    FakeSoundOutput& m_sound = m_run.sound;
    const QString& m_folder = m_run.folder;

    std::unique_ptr<Program> start() { return m_run.start(); }

private slots:
    void init()
    {
        m_run.reset();
        m_clock.set(m_today, hm(15, 59, 58));
        ErrorBox::setHandler([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    }

    void teaFiresAtItsSecondAndLeavesTheFile()
    {
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(16, 0));
        tea.setText(EvField::EvCS, u"/sounds/kettle.wav"_s);
        tea.setFlag(EvField::EvDelete, true);
        EventRecord daily = simpleRecord(u"Stretch"_s, m_today, hm(16, 0));
        daily.setFlag(EvField::EvRec, true);
        daily.setNumber(EvField::EvRecMinutes, 30);
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {tea, daily}));

        auto program = start();
        TnudForm& nud = program->mainController();
        QVERIFY(nud.AlarmClock->isEnabled());
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(16, 0));
        QVERIFY(!program->notificationWindow().isVisible());

        m_clock.set(m_today, hm(16, 0) + 5);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible());
        QStringList lines;
        for (int i = 0; i < program->notificationWindow().nudList->count(); ++i)
            lines << program->notificationWindow().nudList->item(i)->text();
        // Due together: performed in the event file's order, as `nudgel --list` prints them.
        QCOMPARE(lines, (QStringList{u"Tea - 16:00:00"_s, u"Stretch - 16:00:00"_s}));
        QVERIFY(m_sound.log().join(u'\n').contains(u"/sounds/kettle.wav"_s));

        const QList<EventRecord> saved = EventFile::read(m_folder + u"/nudgel.dat"_s).records;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().text(EvField::EvName), u"Stretch"_s);
        QCOMPARE(saved.first().time(EvField::EvTime), hm(16, 30));
        QCOMPARE(nud.table().recordCount(), 1);
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(16, 30));
    }

    void soundComesAgainUntilTheWindowIsClosed()
    {
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(16, 0));
        tea.setText(EvField::EvCS, u"/sounds/kettle.wav"_s);
        tea.setNumber(EvField::EvVolume, 30);
        tea.setNumber(EvField::EvRepeatMin, 1);
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {tea}));
        auto program = start();
        TnudForm& nud = program->mainController();
        SoundRepeats* again = nud.soundRepeats();
        QVERIFY(again);
        QVERIFY(!again->isTimerActive()); // nothing rings: nothing wakes the program

        const qsizetype before = m_sound.entries().size();
        m_clock.set(m_today, hm(16, 0) + 5);
        nud.AlarmClock->check();
        QVERIFY(program->notificationWindow().isVisible());
        // A minute later, and another: the same sound at the same volume, while the window stays unseen.
        for (int repeat = 0; repeat < 2; ++repeat) {
            QCOMPARE(again->msUntilNext(), 60'000);
            m_clock.advance(again->msUntilNext());
            again->ringDue();
        }
        const QStringList heard = m_sound.log().mid(before);
        QCOMPARE(heard.size(), 3);
        QCOMPARE(heard.filter(u"/sounds/kettle.wav"_s).filter(u"at 30%"_s).size(), 3);
        program->notificationWindow().close();
        QCOMPARE(again->msUntilNext(), -1);
        QVERIFY(!again->isTimerActive());
    }

    // An event that wakes the computer has the system keep a timer a minute before it from the start; once it
    // fired (and was deleted), none. Going off asks the timers nothing when what is wanted stays the same.
    void wakeTimerFollowsTheEvent()
    {
        m_clock.set(m_today, hm(15, 0));
        EventRecord alarm = simpleRecord(u"Alarm"_s, m_today, hm(16, 0));
        alarm.setText(EvField::EvUID, u"alarm-1"_s);
        alarm.setFlag(EvField::EvWake, true);
        alarm.setFlag(EvField::EvDelete, true);
        EventRecord tea = simpleRecord(u"Tea"_s, m_today, hm(15, 30));
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {alarm, tea}));

        auto program = start();
        TnudForm& nud = program->mainController();
        const qint64 wake = QDateTime(m_today, QTime(15, 59)).toMSecsSinceEpoch();
        QCOMPARE(m_run.wakeTimers.kept, (QList<QList<WakeMoment>>{{{u"alarm-1"_s, wake}}}));
        m_clock.set(m_today, hm(15, 30));
        nud.AlarmClock->check();
        QCOMPARE(m_run.wakeTimers.kept.size(), 1);
        m_clock.set(m_today, hm(16, 0));
        nud.AlarmClock->check();
        QCOMPARE(m_run.wakeTimers.kept.size(), 2);
        QVERIFY(m_run.wakeTimers.kept.last().isEmpty());
    }

    void startupMessagesShowAtStartEvenWhenDisabled()
    {
        EventRecord hello = simpleRecord(u"Good morning"_s, m_today, 0);
        hello.setNumber(EvField::EvType, EvStartupMessage);
        QVERIFY(EventFile::write(m_folder + u"/nudgel.dat"_s, {hello, simpleRecord(u"Later"_s, m_today, hm(17, 0))}));
        {
            auto first = start();
            first->mainController().settings().Disable = true;
            first->mainController().SaveClockSettings();
        }
        auto program = start();
        TnudForm& nud = program->mainController();
        QVERIFY(nud.settings().Disable);
        QVERIFY(program->notificationWindow().isVisible());
        QCOMPARE(program->notificationWindow().nudList->item(0)->text(), u"Good morning"_s);
        QVERIFY(!nud.AlarmClock->isEnabled()); // nothing armed while the engine is off

        nud.DisItemClick(); // "Enab&le"
        QVERIFY(!nud.settings().Disable);
        QVERIFY(nud.AlarmClock->isEnabled());
        QCOMPARE(nud.AlarmClock->alarmTime(), QTime(17, 0));
    }
};

int main(int argc, char** argv)
{
    NudgelApplication app(argc, argv);
    TestEngineIntegration test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_engine_integration.moc"
