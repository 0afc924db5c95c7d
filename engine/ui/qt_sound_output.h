// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ui/sound_output.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QPointer>

#include <optional>

class QIODevice;
class QTimer;

// A wave file read into memory: its samples and their format.
struct WaveSound
{
    QAudioFormat format;
    QByteArray samples;
    qint64 durationMs = 0;
};

// The real output, on Qt Multimedia. A sound that cannot be found, is not a wave file Qt can play (PCM of 8, 16
// or 32 bits, or 32-bit float), is larger than kLargestWave, or has no audio device to go to fails at once and
// silently; nothing is ever substituted.
//
// It plays the samples through a QAudioSink, followed by a little silence: stopping a sink at its end drops what
// the sound server still buffers, which would clip the last tenth of a second of every sound, and QSoundEffect
// does exactly that on Qt 6.4 with PulseAudio. A sound ends when it has played for its length (from its header) or
// when the sink runs dry, whichever comes first; so waiting sounds follow each other without gaps even where the
// sink reports its end late, and a device that vanishes while playing never stalls them. An ended sound drains
// its trailing silence while the next one starts; a cut-off or stop() silences it at once.
class QtSoundOutput final : public SoundOutput
{
    Q_OBJECT
public:
    static constexpr qint64 kLargestWave = 64 * 1024 * 1024;

    explicit QtSoundOutput(QObject* parent = nullptr);
    ~QtSoundOutput() override;

    void start(quint64 id, const SoundCue& cue) override;
    void stop() override;

    // Reads a wave file of a format Qt can play; nothing when the data is not such a file. A data chunk cut
    // short gives the samples that are there.
    static std::optional<WaveSound> readWave(QIODevice& device);

private:
    void cutOff();
    void finish(quint64 id, bool played);
    void reportLater(quint64 id, bool played);

    quint64 m_id = 0;                 // the sound now playing; 0 for none
    QObject* m_voice = nullptr;       // what plays it: a sink and its samples
    QList<QPointer<QObject>> m_tails; // ended sounds draining their trailing silence
    QTimer* m_guard = nullptr;
};
