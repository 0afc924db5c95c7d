// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/sound_repeats.h"
#include "engine/ui/notification_window.h"
#include "tests/support/manual_clock.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// A notification's sound that comes back until its window is seen: the repeats in virtual time, with the real
// notification window wired to them as the program wires them.
class TestUntilSeen : public QObject
{
    Q_OBJECT
private slots:
    void repeatsUntilTheWindowIsAcknowledged_data();
    void repeatsUntilTheWindowIsAcknowledged();
    void soonestRingsFirstAndALateOneOnce();
};

void TestUntilSeen::repeatsUntilTheWindowIsAcknowledged_data()
{
    QTest::addColumn<QString>("how"); // what the user does with the window
    QTest::addColumn<int>("after");   // ... after this many repeats; -1: nothing
    QTest::addColumn<int>("repeats");
    QTest::newRow("never seen: 60 repeats, then silence") << QString() << -1 << SoundRepeats::kMostRepeats;
    QTest::newRow("closed") << u"close"_s << 3 << 3;
    QTest::newRow("closed before the first repeat") << u"close"_s << 0 << 0;
    QTest::newRow("snoozed") << u"snooze"_s << 2 << 2;
    QTest::newRow("a line clicked") << u"click"_s << 5 << 5;
    QTest::newRow("Enter on a line") << u"enter"_s << 1 << 1;
    QTest::newRow("a line selected by the program only: still unseen")
        << u"select"_s << 1 << SoundRepeats::kMostRepeats;
}

void TestUntilSeen::repeatsUntilTheWindowIsAcknowledged()
{
    QFETCH(QString, how);
    QFETCH(int, after);
    QFETCH(int, repeats);
    ManualClock clock;
    SoundRepeats until(clock);
    TnudNotifForm form;
    connect(&form, &TnudNotifForm::acknowledged, &until, &SoundRepeats::acknowledge);
    QStringList rung;
    connect(&until, &SoundRepeats::ring, this,
            [&rung](const QString& sound, int volume) { rung << sound + u" at "_s + QString::number(volume); });
    const auto see = [&form, how] {
        if (how == u"close"_s) {
            form.close();
        } else if (how == u"snooze"_s) {
            form.snoozeButton->click();
        } else if (how == u"click"_s) {
            QListWidgetItem* line = form.nudList->item(0);
            QTest::mouseClick(form.nudList->viewport(), Qt::LeftButton, {},
                              form.nudList->visualItemRect(line).center());
        } else if (how == u"enter"_s) {
            form.nudList->setCurrentRow(0);
            QTest::keyClick(form.nudList, Qt::Key_Return);
        } else if (how == u"select"_s) {
            form.nudList->setCurrentRow(1);
        }
    };

    form.PostNotification(u"Mail: 3"_s);
    form.PostNotification(u"Tea - 16:00:00"_s, u"Tea"_s, u"kettle.wav"_s);
    QVERIFY(form.isVisible());
    until.add(u"kettle.wav"_s, 30, 1);
    if (after == 0)
        see();
    // The timer's own walk, in virtual time: each wait is what the single timer is set to.
    while (until.msUntilNext() >= 0 && rung.size() <= SoundRepeats::kMostRepeats) {
        QVERIFY(until.isTimerActive());
        QCOMPARE(until.msUntilNext(), 60'000);
        clock.advance(until.msUntilNext());
        until.ringDue();
        if (rung.size() == after)
            see();
    }
    QCOMPARE(rung.size(), repeats);
    QCOMPARE(rung.count(u"kettle.wav at 30"_s), repeats);
    // Nothing is left to wake the program up.
    QVERIFY(!until.isTimerActive());
    QCOMPARE(until.remaining(), 0);

    // A line that comes after the window was seen repeats afresh.
    form.PostNotification(u"Cake - 17:00:00"_s, u"Cake"_s, QString());
    until.add(QString(), 100, 5);
    QCOMPARE(until.msUntilNext(), 5 * 60'000);
    clock.advance(5 * 60'000);
    until.ringDue();
    QCOMPARE(rung.last(), u" at 100"_s);
}

void TestUntilSeen::soonestRingsFirstAndALateOneOnce()
{
    ManualClock clock;
    SoundRepeats until(clock);
    QStringList rung;
    const qint64 start = clock.steadyMs();
    connect(&until, &SoundRepeats::ring, this, [&](const QString& sound, int) {
        rung << sound + u'@' + QString::number((clock.steadyMs() - start) / 1000);
    });
    until.add(u"once.wav"_s, 100, 0); // no repeat: nothing waits, no timer
    QCOMPARE(until.msUntilNext(), -1);
    QVERIFY(!until.isTimerActive());
    until.add(u"a.wav"_s, 100, 3);
    clock.advance(30'000);
    until.add(u"b.wav"_s, 100, 1);
    QCOMPARE(until.msUntilNext(), 60'000);
    until.ringDue(); // early: nothing rings, the timer stays
    QVERIFY(rung.isEmpty());
    QVERIFY(until.isTimerActive());
    for (int i = 0; i < 4; ++i) {
        clock.advance(until.msUntilNext());
        until.ringDue();
    }
    QCOMPARE(rung, (QStringList{u"b.wav@90"_s, u"b.wav@150"_s, u"a.wav@180"_s, u"b.wav@210"_s}));
    QCOMPARE(until.remaining(), 2 * SoundRepeats::kMostRepeats - 4);
    // The program comes to them ten minutes late (busy, or asleep): each rings once, and counts on from then.
    rung.clear();
    clock.advance(600'000);
    until.ringDue();
    QCOMPARE(rung, (QStringList{u"a.wav@810"_s, u"b.wav@810"_s}));
    QCOMPARE(until.msUntilNext(), 60'000);
    until.acknowledge();
    QCOMPARE(until.msUntilNext(), -1);
    QVERIFY(!until.isTimerActive());
}

QTEST_MAIN(TestUntilSeen)
#include "test_until_seen.moc"
