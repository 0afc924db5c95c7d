// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/qt_sound_output.h"
#include "engine/ui/sound_player.h"
#include "tests/engine/ui/fake_sound_output.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A PCM wave file: `chunksBeforeData` are spliced in between the format and the data chunks as they stand.
QByteArray wave(int rate, int channels, int bits, int ms, const QByteArray& chunksBeforeData = {},
                int extraFormatBytes = 0, quint16 formatTag = 1)
{
    // Bytes per frame, one sample for each channel: 2 channels of 16 bits give 4, and 1 channel of
    // 24 bits gives 3.
    const int blockAlign = channels * bits / 8;
    // Integer division drops any partial frame: 11025 Hz for 400 ms gives 4410 frames, and 0 ms
    // gives none, so the data chunk is empty.
    const int frames = rate * ms / 1000;
    QByteArray data(frames * blockAlign, '\x80');
    // Bytes alternate between 168 and 88 every 20 bytes. The fill value above is overwritten here,
    // so only the loop decides the content.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(128 + ((i / 20) % 2 ? 40 : -40)); // a square wave, so the sound is not silent
    // RIFF fields are little-endian, so each number is written byte by byte in that order,
    // whatever the machine's own order.
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    // The WAVE format chunk in its standard field order: tag (1 is PCM, 3 is IEEE float),
    // channels, rate, byte rate (44100 × 4 = 176400 for the cd row), block align, bits, then any
    // extra zero bytes.
    QByteArray format = le16(formatTag) + le16(quint16(channels)) + le32(quint32(rate)) +
                        le32(quint32(rate * blockAlign)) + le16(quint16(blockAlign)) + le16(quint16(bits)) +
                        QByteArray(extraFormatBytes, '\0');
    // The fmt chunk's size counts the extra bytes but not the pad byte. RIFF keeps chunks at even
    // length, so 3 extra bytes give size 19 followed by one zero.
    QByteArray body = "WAVE" + ("fmt " + le32(quint32(16 + extraFormatBytes)) + format) +
                      (extraFormatBytes % 2 ? QByteArray(1, '\0') : QByteArray()) + chunksBeforeData +
                      ("data" + le32(quint32(data.size())) + data);
    // The RIFF size covers everything after the size field itself: "WAVE" and all chunks.
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Requests as a test row writes them: "<how>:<name>", <how> one of file, file-wait, rec, rec-wait, and the same
// with a "queued-" in front for playQueued.
void request(SoundPlayer& player, const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    QString how = line.left(colon);
    const QString name = line.mid(colon + 1);
    // Stripping the 7 characters of "queued-" leaves the plain mode word, so one table serves both
    // play and playQueued.
    const bool queued = how.startsWith(u"queued-"_s);
    if (queued)
        how = how.mid(7);
    const QHash<QString, SoundMode> modes{{u"file"_s, SoundMode::FileAndGoOn},
                                          {u"file-wait"_s, SoundMode::FileAndWait},
                                          {u"rec"_s, SoundMode::RecordingAndGoOn},
                                          {u"rec-wait"_s, SoundMode::RecordingAndWait}};
    // An unknown mode word fails the row here instead of silently playing nothing.
    QVERIFY2(modes.contains(how), qPrintable(line));
    if (queued)
        player.playQueued(modes.value(how), name);
    else
        player.play(modes.value(how), name);
}
} // namespace

// Drives SoundPlayer against FakeSoundOutput, which logs each cue's fate and finishes sounds on
// demand, and against QtSoundOutput on whatever sound device the machine has. The real output is
// also checked on its own for reading wave data and reporting each sound.
class TestSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void namesBecomeSources_data();
    void namesBecomeSources();
    void emptyNameIsSilenceAndCutsNothing_data();
    void emptyNameIsSilenceAndCutsNothing();
    void requestsPlayInOrder_data();
    void requestsPlayInOrder();
    void lateReportOfACutOffSoundIsIgnored();
    void stopSilencesEverything();
    void playEventSound_data();
    void playEventSound();
    void readWave_data();
    void readWave();
    void realOutputReportsEverySoundOnce_data();
    void realOutputReportsEverySoundOnce();
    void realOutputLineNeverStalls();
};

void TestSoundPlayer::namesBecomeSources_data()
{
    QTest::addColumn<SoundMode>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    // File modes pass the name through unchanged as the source. Recordings given by a bare name
    // are looked up as ":/sounds/<name>.wav".
    QTest::newRow("file, go on") << SoundMode::FileAndGoOn << u"/home/u/tea.wav"_s << u"/home/u/tea.wav"_s;
    QTest::newRow("file, wait") << SoundMode::FileAndWait << u"gong.wav"_s << u"gong.wav"_s;
    QTest::newRow("recording, wait") << SoundMode::RecordingAndWait << u"NUDWTIS"_s << u":/sounds/NUDWTIS.wav"_s;
    QTest::newRow("recording, go on") << SoundMode::RecordingAndGoOn << u"NUDW15M"_s << u":/sounds/NUDW15M.wav"_s;
    // A recording name that already starts with ":/" is used as the path unchanged.
    QTest::newRow("recording by path") << SoundMode::RecordingAndGoOn << u":/x/y.wav"_s << u":/x/y.wav"_s;
}

void TestSoundPlayer::namesBecomeSources()
{
    QFETCH(SoundMode, mode);
    QFETCH(QString, name);
    QFETCH(QString, source);
    FakeSoundOutput output;
    SoundPlayer player(&output);
    player.play(mode, name);
    // Exactly one start per play; the cue carries the mode, the name as given and the resolved
    // source.
    QCOMPARE(output.entries().size(), 1);
    QCOMPARE(output.entries().first().cue, (SoundCue{mode, name, source}));
}

void TestSoundPlayer::emptyNameIsSilenceAndCutsNothing_data()
{
    QTest::addColumn<SoundMode>("mode");
    QTest::addColumn<bool>("queued");
    QTest::newRow("file, go on") << SoundMode::FileAndGoOn << false;
    QTest::newRow("file, wait") << SoundMode::FileAndWait << false;
    QTest::newRow("recording, wait") << SoundMode::RecordingAndWait << false;
    QTest::newRow("recording, go on") << SoundMode::RecordingAndGoOn << false;
    QTest::newRow("recording, go on, queued") << SoundMode::RecordingAndGoOn << true;
}

void TestSoundPlayer::emptyNameIsSilenceAndCutsNothing()
{
    QFETCH(SoundMode, mode);
    QFETCH(bool, queued);
    FakeSoundOutput output;
    SoundPlayer player(&output);
    // A sound is already playing so that the test can see whether the empty request cuts it off.
    player.playFile(u"chime.wav"_s);
    // An empty name in any mode, queued or not, must neither start anything nor disturb chime.wav.
    queued ? player.playQueued(mode, QString()) : player.play(mode, QString());
    QCOMPARE(output.log(), QStringList{u"FileAndGoOn chime.wav playing"_s});
}

void TestSoundPlayer::requestsPlayInOrder_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("unplayable");
    // An empty list skips the early check. Rows with failures leave it empty because the failure
    // may not have been reported yet at that point.
    QTest::addColumn<QStringList>("startedAtOnce"); // before any sound ends (not checked when empty)
    QTest::addColumn<QStringList>("log");           // after every sound has been let play to its end

    // Waiting sounds form a line: only the first starts, and each next one starts when the one
    // before ends.
    QTest::newRow("spoken full hour plays back to back")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"rec-wait:NUDW14"_s} << QStringList()
        << QStringList{u"RecordingAndWait NUDWTIS playing"_s}
        << QStringList{u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndWait NUDW14 ended"_s};
    QTest::newRow("spoken quarter ends with a queued go-on word")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"rec-wait:NUDW10"_s, u"queued-rec:NUDW15M"_s} << QStringList()
        << QStringList{u"RecordingAndWait NUDWTIS playing"_s}
        << QStringList{u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndWait NUDW10 ended"_s,
                       u"RecordingAndGoOn NUDW15M ended"_s};
    QTest::newRow("three strikes one after another")
        << QStringList{u"file-wait:gong.wav"_s, u"file-wait:gong.wav"_s, u"file-wait:gong.wav"_s} << QStringList()
        << QStringList{u"FileAndWait gong.wav playing"_s}
        << QStringList{u"FileAndWait gong.wav ended"_s, u"FileAndWait gong.wav ended"_s,
                       u"FileAndWait gong.wav ended"_s};
    // A go-on sound cuts off whatever plays and empties the line, so the second file replaces the
    // first.
    QTest::newRow("second event sound cuts off the first")
        << QStringList{u"file:a.wav"_s, u"file:b.wav"_s} << QStringList()
        << QStringList{u"FileAndGoOn a.wav cut off"_s, u"FileAndGoOn b.wav playing"_s}
        << QStringList{u"FileAndGoOn a.wav cut off"_s, u"FileAndGoOn b.wav ended"_s};
    QTest::newRow("event sound cuts off the talking clock and its line")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"rec-wait:NUDW10"_s, u"file:tea.wav"_s} << QStringList()
        << QStringList{u"RecordingAndWait NUDWTIS cut off"_s, u"FileAndGoOn tea.wav playing"_s}
        << QStringList{u"RecordingAndWait NUDWTIS cut off"_s, u"FileAndGoOn tea.wav ended"_s};
    QTest::newRow("waiting sound cuts off a go-on sound")
        << QStringList{u"file:tea.wav"_s, u"rec-wait:NUDWTIS"_s} << QStringList()
        << QStringList{u"FileAndGoOn tea.wav cut off"_s, u"RecordingAndWait NUDWTIS playing"_s}
        << QStringList{u"FileAndGoOn tea.wav cut off"_s, u"RecordingAndWait NUDWTIS ended"_s};
    // The queued go-on word starts after NUDWTIS ends, then the next waiting request cuts it off
    // at once instead of waiting for it.
    QTest::newRow("a queued go-on sound does not hold back the next")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"queued-rec:NUDW15M"_s, u"rec-wait:NUDWTIS"_s} << QStringList()
        << QStringList{u"RecordingAndWait NUDWTIS playing"_s}
        << QStringList{u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndGoOn NUDW15M cut off"_s,
                       u"RecordingAndWait NUDWTIS ended"_s};
    QTest::newRow("queued with nothing waiting starts at once")
        << QStringList{u"queued-file:a.wav"_s} << QStringList() << QStringList{u"FileAndGoOn a.wav playing"_s}
        << QStringList{u"FileAndGoOn a.wav ended"_s};
    // A failed first word drops the rest of the line: NUDW10 and NUDW15M never reach the output.
    QTest::newRow("missing first word ends the spoken time")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"rec-wait:NUDW10"_s, u"queued-rec:NUDW15M"_s}
        << QStringList{u"NUDWTIS"_s} << QStringList() << QStringList{u"RecordingAndWait NUDWTIS failed"_s};
    QTest::newRow("missing last word leaves the rest")
        << QStringList{u"rec-wait:NUDWTIS"_s, u"rec-wait:NUDW10"_s, u"queued-rec:NUDW15M"_s}
        << QStringList{u"NUDW15M"_s} << QStringList()
        << QStringList{u"RecordingAndWait NUDWTIS ended"_s, u"RecordingAndWait NUDW10 ended"_s,
                       u"RecordingAndGoOn NUDW15M failed"_s};
    // One failure clears the queued repeats of the same strike, so the log shows a single failed
    // start.
    QTest::newRow("unplayable strike is not struck again")
        << QStringList{u"file-wait:bad.wav"_s, u"file-wait:bad.wav"_s, u"file-wait:bad.wav"_s}
        << QStringList{u"bad.wav"_s} << QStringList() << QStringList{u"FileAndWait bad.wav failed"_s};
}

void TestSoundPlayer::requestsPlayInOrder()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, unplayable);
    QFETCH(QStringList, startedAtOnce);
    QFETCH(QStringList, log);
    // Outputs may report a failure from within start() or only later: the player must give the same result.
    for (const bool failInsideStart : {true, false}) {
        FakeSoundOutput output;
        output.unplayable = QSet<QString>(unplayable.begin(), unplayable.end());
        output.failInsideStart = failInsideStart;
        SoundPlayer player(&output);
        QSignalSpy idle(&player, &SoundPlayer::idle);
        for (const QString& r : requests)
            request(player, r);
        // Lets reports the fake delivers through the event loop arrive before the early log is
        // compared.
        QCoreApplication::processEvents();
        if (!startedAtOnce.isEmpty())
            QCOMPARE(output.log(), startedAtOnce);
        // Finishing a sound can start the next one in the line, so finishing repeats until nothing
        // is left playing.
        do {
            output.finishAll();
            QCoreApplication::processEvents();
        } while (output.isPlaying());
        QCOMPARE(output.log(), log);
        QVERIFY(!player.isBusy());
        // Idle fires once, when the whole line has drained, not after each sound.
        QCOMPARE(idle.count(), 1);
    }
}

void TestSoundPlayer::lateReportOfACutOffSoundIsIgnored()
{
    FakeSoundOutput output;
    SoundPlayer player(&output);
    player.playRecordingAndWait(u"NUDWTIS"_s);
    // The id of the cut-off recording is kept to replay its report later as if it came late.
    const quint64 first = output.current()->id;
    player.playFile(u"tea.wav"_s);
    // tea.wav is a go-on sound, so nothing is waiting; after.wav therefore starts at once, cutting
    // off tea.wav, and queued.wav waits behind it.
    player.playFileAndWait(u"after.wav"_s); // waits behind nothing: cuts off tea.wav
    player.playFileAndWait(u"queued.wav"_s);
    // An ended report carrying a stale id must not advance the line: after.wav keeps playing and
    // queued.wav keeps waiting.
    output.reportEnded(first);
    QCOMPARE(output.current()->cue.name, u"after.wav"_s);
    QCOMPARE(player.waitingCount(), 1);
}

void TestSoundPlayer::stopSilencesEverything()
{
    FakeSoundOutput output;
    SoundPlayer player(&output);
    QSignalSpy idle(&player, &SoundPlayer::idle);
    player.playFileAndWait(u"a.wav"_s);
    player.playFileAndWait(u"b.wav"_s);
    // Stop stops the current sound and drops the waiting one, so b.wav is never started. It emits
    // idle once.
    player.stop();
    QVERIFY(!player.isBusy());
    QCOMPARE(idle.count(), 1);
    // Finishing after stop adds nothing: the stopped sound gets no second entry and nothing
    // further starts.
    output.finishAll();
    QCOMPARE(output.log(), QStringList{u"FileAndWait a.wav stopped"_s});
}

void TestSoundPlayer::playEventSound_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QStringList>("log");
    // A custom sound takes precedence over the fallback. Full volume is logged without an "at"
    // suffix.
    QTest::newRow("custom sound") << u"own.wav"_s << u"default.wav"_s << 100
                                  << QStringList{u"FileAndGoOn own.wav ended"_s};
    QTest::newRow("no custom sound: default file")
        << QString() << u"default.wav"_s << 100 << QStringList{u"FileAndGoOn default.wav ended"_s};
    // With neither name set nothing plays, whatever the volume.
    QTest::newRow("both empty: silence") << QString() << QString() << 30 << QStringList();
    // When the custom file fails the fallback is not tried.
    QTest::newRow("missing custom file: silence, default not tried")
        << u"missing.wav"_s << u"default.wav"_s << 100 << QStringList{u"FileAndGoOn missing.wav failed"_s};
    QTest::newRow("own volume") << u"own.wav"_s << u"default.wav"_s << 30
                                << QStringList{u"FileAndGoOn own.wav ended at 30%"_s};
    QTest::newRow("own volume, default file")
        << QString() << u"default.wav"_s << 0 << QStringList{u"FileAndGoOn default.wav ended at 0%"_s};
    // Volume is clamped to 0..100: 250 plays as 100, which shows no suffix, and -5 plays at 0%.
    QTest::newRow("volume out of range: bounded")
        << u"own.wav"_s << QString() << 250 << QStringList{u"FileAndGoOn own.wav ended"_s};
    QTest::newRow("negative volume: silent")
        << u"own.wav"_s << QString() << -5 << QStringList{u"FileAndGoOn own.wav ended at 0%"_s};
}

void TestSoundPlayer::playEventSound()
{
    QFETCH(QString, custom);
    QFETCH(QString, fallback);
    QFETCH(int, volume);
    QFETCH(QStringList, log);
    FakeSoundOutput output;
    output.unplayable = {u"missing.wav"_s};
    SoundPlayer player(&output);
    PlayEventSound(player, custom, fallback, volume);
    output.finishAll();
    QCOMPARE(output.log(), log);
}

void TestSoundPlayer::readWave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Playable rows give the expected duration; -1 rows expect readWave to return nothing.
    QTest::addColumn<qint64>("ms"); // -1: not a wave file that can be played
    QTest::addColumn<QAudioFormat::SampleFormat>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    const auto none = QAudioFormat::Unknown;
    QTest::newRow("recording format") << wave(11025, 1, 8, 400) << qint64(400) << QAudioFormat::UInt8 << 1 << 11025;
    QTest::newRow("cd format") << wave(44100, 2, 16, 1500) << qint64(1500) << QAudioFormat::Int16 << 2 << 44100;
    QTest::newRow("32-bit float") << wave(48000, 1, 32, 250, {}, 0, 3) << qint64(250) << QAudioFormat::Float << 1
                                  << 48000;
    // A chunk of odd size 3 followed by its pad byte (4 + 4 + 3 + 1 = 12 bytes) must be skipped to
    // reach the data.
    QTest::newRow("extra chunk before data") << wave(8000, 1, 8, 250, QByteArray("LIST\x03\0\0\0abc\0", 12))
                                             << qint64(250) << QAudioFormat::UInt8 << 1 << 8000;
    QTest::newRow("longer format chunk, odd size")
        << wave(8000, 1, 8, 500, {}, 3) << qint64(500) << QAudioFormat::UInt8 << 1 << 8000;
    // 500 ms at 8000 Hz mono 8-bit is 4000 data bytes. Chopping 2000 leaves 2000 bytes, read as
    // 250 ms although the header claims 4000.
    QTest::newRow("data cut short: what is there")
        << wave(8000, 1, 8, 500).chopped(2000) << qint64(250) << QAudioFormat::UInt8 << 1 << 8000;
    // 24-bit samples and format tag 2 are refused.
    QTest::newRow("24-bit samples") << wave(44100, 1, 24, 100) << qint64(-1) << none << 0 << 0;
    QTest::newRow("compressed") << wave(8000, 1, 8, 100, {}, 0, 2) << qint64(-1) << none << 0 << 0;
    QTest::newRow("empty") << QByteArray() << qint64(-1) << none << 0 << 0;
    QTest::newRow("not a wave") << QByteArray("ID3\x04 this is an mp3 file, honest") << qint64(-1) << none << 0 << 0;
    // The first 30 bytes stop inside the format fields: 12 bytes of RIFF header and 8 of chunk
    // header leave only 10 of the 16.
    QTest::newRow("header cut short") << wave(11025, 1, 8, 300).left(30) << qint64(-1) << none << 0 << 0;
    QTest::newRow("no samples") << wave(11025, 1, 8, 0) << qint64(-1) << none << 0 << 0;
    // A data chunk before any fmt chunk is refused; 24 bytes in all.
    QTest::newRow("data before format") << QByteArray("RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd", 24) << qint64(-1) << none
                                        << 0 << 0;
    QByteArray huge = wave(8000, 1, 8, 10);
    // Offset 40 is the data chunk's size field: 12 bytes of RIFF header, 8 of fmt header and 16 of
    // format, then the 4-byte "data" tag. Only 80 bytes actually follow.
    qToLittleEndian(quint32(0xFFFFFFF0), huge.data() + 40); // claims four gigabytes of samples
    QTest::newRow("claims a huge data chunk") << huge << qint64(-1) << none << 0 << 0;
    // A RIFF size of 0, then 1000 empty "junk" chunks with no fmt or data, must be refused.
    QByteArray junk = "RIFF\0\0\0\0WAVE";
    for (int i = 0; i < 1000; ++i)
        junk += QByteArray("junk\0\0\0\0", 8);
    QTest::newRow("endless chunks") << junk << qint64(-1) << none << 0 << 0;
}

void TestSoundPlayer::readWave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, ms);
    QFETCH(QAudioFormat::SampleFormat, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const std::optional<WaveSound> wave = QtSoundOutput::readWave(buffer);
    QCOMPARE(wave.has_value(), ms >= 0);
    if (!wave)
        return;
    QCOMPARE(wave->durationMs, ms);
    QCOMPARE(wave->format.sampleFormat(), sampleFormat);
    QCOMPARE(wave->format.channelCount(), channels);
    QCOMPARE(wave->format.sampleRate(), rate);
    // The sample buffer holds exactly the whole frames of the duration: the cd row gives 1500 ×
    // 44100 / 1000 × 2 × 2 = 264600 bytes.
    QCOMPARE(wave->samples.size(), ms * rate / 1000 * channels * wave->format.bytesPerSample());
}

void TestSoundPlayer::realOutputReportsEverySoundOnce_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<bool>("mayPlay");     // false: must fail, whatever the machine's sound devices
    // A null byte array writes no file at all, so the path does not exist.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not a wave file") << QByteArray("ID3\x04 this is an mp3 file") << false;
    // The short wave may end or fail depending on the machine, but it must be reported exactly
    // once.
    QTest::newRow("short wave") << wave(11025, 1, 8, 200) << true;
}

void TestSoundPlayer::realOutputReportsEverySoundOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mayPlay);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sound.wav"_s);
    if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QtSoundOutput output;
    QSignalSpy ended(&output, &SoundOutput::ended);
    QSignalSpy failed(&output, &SoundOutput::failed);
    output.start(7, {SoundMode::FileAndWait, path, path});
    // On a machine without a sound device (as in CI) every sound fails at once; with one, the short wave ends.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count() + failed.count(), 1, 10'000);
    // A short extra wait catches a second, duplicate report.
    QTest::qWait(50);
    QCOMPARE(ended.count() + failed.count(), 1);
    const QSignalSpy& report = ended.count() ? ended : failed;
    // The report's first argument is the id given to start, here 7.
    QCOMPARE(report.first().first().value<quint64>(), quint64(7));
    if (!mayPlay)
        QCOMPARE(failed.count(), 1);
}

void TestSoundPlayer::realOutputLineNeverStalls()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"strike.wav"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wave(11025, 1, 8, 100));
    file.close();
    QtSoundOutput output; // the real output, linked here (the program loads it as a plugin)
    SoundPlayer player(&output);
    QSignalSpy idle(&player, &SoundPlayer::idle);
    // Three strikes queue behind each other; the missing recording then queues last and must fail.
    for (int i = 0; i < 3; ++i)
        player.playFileAndWait(path);
    player.playRecordingAndWait(u"NO_SUCH_RECORDING"_s);
    // Right after queuing, the line is busy, before any report can arrive.
    QVERIFY(player.isBusy());
    // Ended or failed, every sound must free the line within ten seconds, with idle emitted once
    // at the end.
    QTRY_VERIFY_WITH_TIMEOUT(!player.isBusy(), 10'000);
    QCOMPARE(idle.count(), 1);
}

QTEST_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"
