// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ui/sound_output.h"

#include <QObject>
#include <QString>

#include <deque>
#include <optional>

// Every sound of the program passes here: event sounds, chimes, the talking clock, the test buttons.
//
// Rules for all four modes: an empty name is silence and changes nothing; a sound that cannot be found or played
// is silence, never a substitute, and the caller is not told; one sound plays at a time.
//
// Nothing here blocks or runs a nested event loop. "Wait" is a line of sounds instead:
// - A waiting sound (FileAndWait, RecordingAndWait) starts at once when no waiting sound is playing or waiting,
//   cutting off a go-on sound that still plays. Otherwise it joins the end of the line and starts as soon as the
//   sounds before it have ended. So "NUDWTIS" then "NUDW14" play back to back, and three strikes of the hour
//   play one after another, though every call returns at once.
// - A go-on sound (FileAndGoOn, RecordingAndGoOn) cuts off everything playing and empties the line, then starts.
//   An event sound therefore interrupts the talking clock at once.
// - playQueued() lets a go-on sound take its place at the end of the line instead; it starts when the sounds
//   before it have ended and does not hold back what follows it. The last word of a spoken time ("NUDW15M",
//   said without waiting) goes this way, after "NUDWTIS" and the hour.
// - When a waiting sound cannot be played, the line behind it is dropped: a spoken time stops at its first
//   missing word, and a sound file that cannot be played is not struck eleven more times.
//
// Built-in recordings are Qt resources named ":/sounds/<name>.wav"; a name that already starts with ":/" is
// taken as the resource path itself.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    using Mode = SoundMode;

    // Plays through `output` when given (the player then does not own it), else through the sound plugin's output
    // (loaded with the first sound).
    explicit SoundPlayer(SoundOutput* output = nullptr, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // `volume`: percent of the sound's own level (0-100), see SoundCue.
    void play(Mode mode, const QString& name, int volume = SoundCue::kFullVolume);
    void playQueued(Mode mode, const QString& name);

    void playFile(const QString& fileName, int volume = SoundCue::kFullVolume)
    {
        play(Mode::FileAndGoOn, fileName, volume);
    }
    void playFileAndWait(const QString& fileName) { play(Mode::FileAndWait, fileName); }
    void playRecordingAndWait(const QString& name) { play(Mode::RecordingAndWait, name); }
    void playRecording(const QString& name) { play(Mode::RecordingAndGoOn, name); }

    // Silences the sound playing and drops the line.
    void stop();

    // A sound is playing or waiting its turn.
    bool isBusy() const { return m_current.has_value() || !m_line.empty(); }
    int waitingCount() const { return static_cast<int>(m_line.size()); }

    static QString recordingPath(const QString& name);

signals:
    // Everything asked for has played (or failed): nothing plays and nothing waits.
    void idle();

private:
    struct Playing
    {
        quint64 id;
        SoundCue cue;
    };

    SoundCue cueFor(Mode mode, const QString& name, int volume = SoundCue::kFullVolume) const;
    bool lineHeld() const;
    void startNow(const SoundCue& cue);
    void startWaiting();
    void onEnded(quint64 id);
    void onFailed(quint64 id);
    void reportIdle();

    SoundOutput* m_output = nullptr;
    std::optional<Playing> m_current;
    std::deque<SoundCue> m_line;
    quint64 m_lastId = 0;
    bool m_idleReported = true;
    bool m_starting = false;
};

// An event's sound: its own sound when it has one, otherwise the default sound file; it plays while the program
// goes on, at the event's own volume (percent). A custom sound that cannot be played is silence: the default file is
// not tried instead.
void PlayEventSound(SoundPlayer& player, const QString& customSound, const QString& defaultSoundFile,
                    int volume = SoundCue::kFullVolume);
