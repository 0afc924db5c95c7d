// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/settings.h"
#include "chimes/chimes.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/sound_player.h"
#include "tests/support/manual_clock.h"
#include "tests/engine/ui/fake_sound_output.h"

#include <QFile>
#include <QtEndian>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Switches as text: "q" quarter, "h" half, "H" hour.
Settings withSignals(const QString& on)
{
    // Each switch is assigned from whether its letter appears, so all three are set explicitly.
    // For example, "qH" turns Ding15 and Ding1h on and Ding30 off, and an empty string turns all
    // three off.
    Settings s;
    s.Ding15 = on.contains(u'q');
    s.Ding30 = on.contains(u'h');
    s.Ding1h = on.contains(u'H');
    return s;
}

// A disabled plan reads "off". Otherwise the text is the time plus the name at index int(p.kind),
// so kind 0 at 10:15 gives "10:15 Quarter". The array order must match the order of the kind
// values, which the 0/2/0 sequence checked later also depends on.
QString describe(const ChimePlan& p)
{
    if (!p.enabled)
        return u"off"_s;
    static const char* const kinds[] = {"Quarter", "Half", "Hour"};
    return QTime(p.hour, p.minute).toString(u"HH:mm"_s) + u' ' + QString::fromLatin1(kinds[int(p.kind)]);
}

// Members are built in declaration order: player needs output, alarm needs clock, and chimes needs
// all four. Reordering the fields would hand an unbuilt object to a constructor. The date is
// fixed, and only the time of day comes from the caller.
struct ChimeRig
{
    explicit ChimeRig(const Settings& s, QTime now) : settings(s), clock(QDate(2026, 5, 9), now.msecsSinceStartOfDay())
    {
    }
    // Keeps the rig's date and moves only the time, then runs the alarm check. Anything due fires
    // before this returns.
    void at(QTime time)
    {
        clock.set(clock.today(), time.msecsSinceStartOfDay());
        alarm.check();
    }
    QStringList played() const { return output.log(); }

    Settings settings;
    ManualClock clock;
    FakeSoundOutput output;
    SoundPlayer player{&output};
    TimeOfDayAlarm alarm{clock};
    Chimes chimes{clock, settings, player, alarm};
};
} // namespace

class TestChimes : public QObject
{
    Q_OBJECT
private slots:
    // Each band's list is ordered like the combos list below. At 10:15 with "q", the answer is
    // 10:45, so the current minute is already past. At 10:59 with "qH", the hour mark takes 11:00
    // instead of a quarter.
    void arming_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("expected");
        // Every band of the hour with every combination of the three switches.
        const QList<QPair<QTime, QStringList>> bands = {
            // q, h, H, qh, qH, hH, qhH
            {QTime(10, 5),
             {u"10:15 Quarter"_s, u"10:30 Half"_s, u"11:00 Hour"_s, u"10:15 Quarter"_s, u"10:15 Quarter"_s,
              u"10:30 Half"_s, u"10:15 Quarter"_s}},
            {QTime(10, 15),
             {u"10:45 Quarter"_s, u"10:30 Half"_s, u"11:00 Hour"_s, u"10:30 Half"_s, u"10:45 Quarter"_s,
              u"10:30 Half"_s, u"10:30 Half"_s}},
            {QTime(10, 31),
             {u"10:45 Quarter"_s, u"11:30 Half"_s, u"11:00 Hour"_s, u"10:45 Quarter"_s, u"10:45 Quarter"_s,
              u"11:00 Hour"_s, u"10:45 Quarter"_s}},
            {QTime(10, 59),
             {u"11:15 Quarter"_s, u"11:30 Half"_s, u"11:00 Hour"_s, u"11:15 Quarter"_s, u"11:00 Hour"_s,
              u"11:00 Hour"_s, u"11:00 Hour"_s}},
            {QTime(23, 50),
             {u"00:15 Quarter"_s, u"00:30 Half"_s, u"00:00 Hour"_s, u"00:15 Quarter"_s, u"00:00 Hour"_s,
              u"00:00 Hour"_s, u"00:00 Hour"_s}},
        };
        // The index into each band's expected list is the index of the combo here, so the two
        // orders must stay in step.
        const QStringList combos = {u"q"_s, u"h"_s, u"H"_s, u"qh"_s, u"qH"_s, u"hH"_s, u"qhH"_s};
        for (const auto& [now, expected] : bands) {
            for (int i = 0; i < combos.size(); ++i)
                QTest::addRow("%s %s", qPrintable(now.toString(u"HH:mm"_s)), qPrintable(combos[i]))
                    << combos[i] << now << expected[i];
        }
        // The half chime alone crosses midnight. After 23:30 the next half is 00:30, not a quarter
        // or an hour.
        QTest::newRow("23:40 half only") << u"h"_s << QTime(23, 40) << u"00:30 Half"_s;
        // A null string gives contains() false for every letter, so no chime is planned.
        QTest::newRow("none") << QString() << QTime(10, 0) << u"off"_s;
    }
    void arming()
    {
        QFETCH(QString, on);
        QFETCH(QTime, now);
        QFETCH(QString, expected);
        QCOMPARE(describe(planNextChime(withSignals(on), now.hour(), now.minute())), expected);
    }

    // After arming, each at(t) fires the due chime, and the next one must already be armed when
    // the loop checks alarmTime. The kind is read before firing: quarter (0) at 10:45, hour (2) at
    // 11:00, quarter at 11:15. Then 11:30 half is armed.
    void allThreeFollowOneAnother()
    {
        ChimeRig rig(withSignals(u"qhH"_s), QTime(10, 31));
        rig.chimes.nudCheckDing();
        QStringList seen;
        for (QTime t : {QTime(10, 45), QTime(11, 0), QTime(11, 15)}) {
            QCOMPARE(rig.alarm.alarmTime(), t);
            seen << QString::number(int(rig.chimes.dingKind()));
            rig.at(t);
        }
        QCOMPARE(seen, (QStringList{u"0"_s, u"2"_s, u"0"_s}));
        QCOMPARE(rig.alarm.alarmTime(), QTime(11, 30));
    }

    // Turning the only switch off and re-arming disables the alarm but does not clear its time.
    void noSignalSwitchesTheAlarmOff()
    {
        ChimeRig rig(withSignals(u"H"_s), QTime(10, 0));
        rig.chimes.nudCheckDing();
        QVERIFY(rig.alarm.isEnabled());
        rig.settings.Ding1h = false;
        rig.chimes.nudCheckDing();
        QVERIFY(!rig.alarm.isEnabled());
        QCOMPARE(rig.alarm.alarmTime(), QTime(11, 0)); // left as it was
    }

    // Log entries read "kind name outcome". Spoken rows play NUDWTIS first, then the hour's
    // recording and, for a quarter or half, the minute recording. The half at midnight uses the
    // recording named with hour 0.
    void whatIsPlayed_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("useFile");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("chime");
        QTest::addColumn<QStringList>("expected"); // after every waiting sound has ended
        QTest::newRow("talking hour") << u"H"_s << false << false << QTime(13, 50) << QTime(14, 0)
                                      << QStringList{u"RecordingAndWait NUDWTIS ended"_s,
                                                     u"RecordingAndWait NUDW14 ended"_s};
        QTest::newRow("talking quarter") << u"q"_s << false << false << QTime(10, 5) << QTime(10, 15)
                                         << QStringList{u"RecordingAndWait NUDWTIS ended"_s,
                                                        u"RecordingAndWait NUDW10 ended"_s,
                                                        u"RecordingAndGoOn NUDW15M ended"_s};
        QTest::newRow("talking half at midnight")
            << u"h"_s << false << false << QTime(0, 10) << QTime(0, 30)
            << QStringList{u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndWait NUDW0 ended"_s,
                           u"RecordingAndGoOn NUDW30M ended"_s};
        QTest::newRow("quarter file") << u"q"_s << true << false << QTime(10, 40) << QTime(10, 45)
                                      << QStringList{u"FileAndGoOn /s/15.wav ended"_s};
        // With Repeat off, the hour file plays once and is not waited on.
        QTest::newRow("hour file once despite repeat off") << u"H"_s << true << false << QTime(14, 40) << QTime(15, 0)
                                                           << QStringList{u"FileAndGoOn /s/1h.wav ended"_s};
        // With Repeat on, strikes follow a twelve-hour count: 15:00 gives three waiting strikes
        // and 13:00 gives one.
        QTest::newRow("15:00 strikes three times") << u"H"_s << true << true << QTime(14, 40) << QTime(15, 0)
                                                   << QStringList(3, u"FileAndWait /s/1h.wav ended"_s);
        QTest::newRow("13:00 strikes once")
            << u"H"_s << true << true << QTime(12, 40) << QTime(13, 0) << QStringList{u"FileAndWait /s/1h.wav ended"_s};
    }
    void whatIsPlayed()
    {
        QFETCH(QString, on);
        QFETCH(bool, useFile);
        QFETCH(bool, repeat);
        QFETCH(QTime, start);
        QFETCH(QTime, chime);
        QFETCH(QStringList, expected);
        Settings s = withSignals(on);
        // One flag chooses file playback for all three kinds at once.
        s.Sound15 = s.Sound30 = s.Sound1h = useFile;
        s.File15 = u"/s/15.wav"_s;
        s.File30 = u"/s/30.wav"_s;
        s.File1h = u"/s/1h.wav"_s;
        s.Repeat = repeat;
        ChimeRig rig(s, start);
        rig.chimes.nudCheckDing();
        rig.at(chime);
        // Only the first sound starts at once; each waiting one starts when the one before has ended.
        QCOMPARE(rig.played().size(), 1);
        // Ends the playing sound; each waiting one then starts and is ended in turn, so the log
        // holds the whole sequence.
        rig.output.finishAll();
        QCOMPARE(rig.played(), expected);
    }

    // Hours map to a twelve-hour count with both 0 and 12 striking twelve times, so 23 gives 11
    // and 13 gives 1.
    void strikeCounts_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("strikes");
        QTest::newRow("00") << 0 << 12;
        QTest::newRow("01") << 1 << 1;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("13") << 13 << 1;
        QTest::newRow("23") << 23 << 11;
    }
    void strikeCounts()
    {
        QFETCH(int, hour);
        QFETCH(int, strikes);
        Settings s;
        s.File1h = u"/s/bell.wav"_s;
        ChimeRig rig(s, QTime(9, 0));
        // StrikeHour is called directly, with default settings apart from the file name, so no
        // alarm or switch is involved.
        rig.chimes.StrikeHour(hour);
        rig.output.finishAll();
        QCOMPARE(rig.played(), QStringList(strikes, u"FileAndWait /s/bell.wav ended"_s));
    }

    // The output is told this path cannot be played. The 10:00 hour would strike ten times with
    // Repeat on, but only the first attempt is logged.
    void failuresAreSilentAndTheNextChimeIsArmed()
    {
        Settings s = withSignals(u"qH"_s);
        s.Sound1h = true;
        s.Repeat = true;
        s.File1h = u"/nowhere/missing.wav"_s;
        ChimeRig rig(s, QTime(9, 50));
        rig.output.unplayable.insert(s.File1h);
        rig.chimes.nudCheckDing();
        rig.at(QTime(10, 0));
        rig.output.finishAll();
        // The first strike fails; the other nine are not tried.
        QCOMPARE(rig.played(), QStringList{u"FileAndWait /nowhere/missing.wav failed"_s});
        // Even after the failure, the next chime (the 10:15 quarter) is armed.
        QCOMPARE(rig.alarm.alarmTime(), QTime(10, 15));
        QVERIFY(rig.alarm.isEnabled());
        // An empty quarter file is silence too.
        rig.settings.Sound15 = true;
        rig.at(QTime(10, 15));
        // The log still holds only the failed strike, so nothing was attempted for the quarter,
        // and the next quarter at 10:45 is armed.
        QCOMPARE(rig.played().size(), 1);
        QCOMPARE(rig.alarm.alarmTime(), QTime(10, 45));
    }

    void neverTwiceForOneQuarterEvenWhenTheClockIsSetBack()
    {
        ChimeRig rig(withSignals(u"q"_s), QTime(10, 5));
        rig.chimes.nudCheckDing();
        rig.at(QTime(10, 15));
        rig.output.finishAll();
        // The count after the first 10:15 chime; any replay would raise it.
        const int after = rig.played().size();
        // The clock is set back to 10:14 and runs over 10:15 again: the armed 10:45 does not come early, and
        // re-arming (as closing the Properties dialog does) does not bring 10:15 back.
        rig.at(QTime(10, 14, 30));
        rig.chimes.nudCheckDing();
        rig.at(QTime(10, 15));
        rig.output.finishAll();
        QCOMPARE(rig.played().size(), after);
    }

    void recordingsAreBuiltIn()
    {
        // Four fixed names plus one per hour 0 to 23 make 28 recordings to check.
        QStringList names = {u"NUDWTIS"_s, u"NUDW15M"_s, u"NUDW30M"_s, u"NUDW45M"_s};
        for (int h = 0; h < 24; ++h)
            names << u"NUDW"_s + QString::number(h);
        for (const QString& name : names) {
            QFile file(SoundPlayer::recordingPath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            // The first 44 bytes are the standard RIFF/WAVE header. The checks read the format tag
            // at offset 20, channels at 22, sample rate at 24 and bits per sample at 34, all
            // little-endian.
            const QByteArray header = file.read(44);
            QCOMPARE(header.mid(0, 4), "RIFF"_ba);
            QCOMPARE(header.mid(8, 4), "WAVE"_ba);
            // PCM, one channel, 11 025 samples per second, 8 bits.
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1));
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 22), quint16(1));
            QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 24), quint32(11025));
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(8));
            // With one byte per sample (8-bit mono), the data length over 11 025 gives seconds.
            // For example, 5 513 data bytes is about 0.5 s, inside the allowed 0.3 to 0.9 s.
            const double seconds = double(file.size() - 44) / 11025.0;
            QVERIFY2(seconds >= 0.3 && seconds <= 0.9, qPrintable(name + u' ' + QString::number(seconds)));
        }
    }
};

QTEST_MAIN(TestChimes)
#include "test_chimes.moc"
