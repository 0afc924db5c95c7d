// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>
#include <QString>

// The four ways the program plays a sound.
enum class SoundMode
{
    FileAndGoOn,      // a wave file; the program goes on while it plays
    FileAndWait,      // a wave file; what follows waits for its end
    RecordingAndWait, // a built-in recording, by name; what follows waits for its end
    RecordingAndGoOn, // a built-in recording; the program goes on while it plays
};

inline bool waitsForEnd(SoundMode mode)
{
    return mode == SoundMode::FileAndWait || mode == SoundMode::RecordingAndWait;
}

// One sound as handed to an output: how it was asked for, the name it was asked by, where it is read from (a file
// path, or a resource path such as ":/sounds/NUDWTIS.wav"), and how loud it plays: a percentage (0-100) of its
// samples' own level, on top of whatever volume the system gives the program.
struct SoundCue
{
    static constexpr int kFullVolume = 100;

    SoundMode mode = SoundMode::FileAndGoOn;
    QString name;
    QString source;
    int volume = kFullVolume;

    friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

// Where sounds become audible. An output plays one sound at a time: start() cuts off the sound still playing
// (which then reports nothing more) and starts the new one. Every started sound reports exactly one of ended()
// or failed() with its id, unless it is cut off or stopped first. The reports may come from within start().
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(quint64 id, const SoundCue& cue) = 0;
    // Silences the sound still playing, if any; it reports nothing more.
    virtual void stop() = 0;

signals:
    void ended(quint64 id);
    void failed(quint64 id);
};
