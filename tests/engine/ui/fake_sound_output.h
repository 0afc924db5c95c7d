// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ui/sound_output.h"

#include <QList>
#include <QSet>
#include <QStringList>

// A sound output for tests: records every sound it is asked to start, in order, with its mode and what became
// of it, and lets the test end or fail the sound now playing.
class FakeSoundOutput final : public SoundOutput
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Playing,
        Ended,
        Failed,
        CutOff,
        Stopped,
    };
    struct Entry
    {
        quint64 id = 0;
        SoundCue cue;
        Outcome outcome = Outcome::Playing;
    };

    using SoundOutput::SoundOutput;

    void start(quint64 id, const SoundCue& cue) override;
    void stop() override;

    // Sounds with these names cannot be played.
    QSet<QString> unplayable;
    // True: an unplayable sound fails from within start(), as some outputs do; false: only when the test says so
    // (through finishCurrent).
    bool failInsideStart = true;

    // Ends the sound now playing, or fails it when it is unplayable. False when nothing plays.
    bool finishCurrent();
    bool failCurrent();
    // Finishes sounds one by one until nothing plays.
    void finishAll();
    // Reports an end for any id, as a late report of an output would.
    void reportEnded(quint64 id) { emit ended(id); }

    bool isPlaying() const;
    const Entry* current() const;
    const QList<Entry>& entries() const { return m_entries; }
    // One line per sound started: "<mode> <name> <outcome>", e.g. "RecordingAndWait NUDWTIS ended", and " at 30%"
    // after it when it was asked for at less than full volume.
    QStringList log() const;

    static QString modeName(SoundMode mode);

private:
    void settle(Outcome outcome);

    QList<Entry> m_entries;
};
