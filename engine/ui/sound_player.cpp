// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/sound_player.h"

#include "engine/ui/plugin_sound_output.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SoundPlayer::SoundPlayer(SoundOutput* output, QObject* parent)
    : QObject(parent), m_output(output ? output : new PluginSoundOutput(this))
{
    connect(m_output, &SoundOutput::ended, this, &SoundPlayer::onEnded);
    connect(m_output, &SoundOutput::failed, this, &SoundPlayer::onFailed);
    // An output given from outside may go first; then there is nothing left to silence.
    connect(m_output, &QObject::destroyed, this, [this] {
        m_output = nullptr;
        m_current.reset();
        m_line.clear();
    });
}

SoundPlayer::~SoundPlayer()
{
    if (m_output && m_current)
        m_output->stop();
}

void SoundPlayer::play(Mode mode, const QString& name, int volume)
{
    if (name.isEmpty() || !m_output)
        return;
    const SoundCue cue = cueFor(mode, name, volume);
    if (waitsForEnd(mode) && lineHeld()) {
        m_line.push_back(cue);
        return;
    }
    m_line.clear();
    startNow(cue);
}

void SoundPlayer::playQueued(Mode mode, const QString& name)
{
    if (name.isEmpty() || !m_output)
        return;
    const SoundCue cue = cueFor(mode, name);
    if (lineHeld())
        m_line.push_back(cue);
    else
        startNow(cue);
}

void SoundPlayer::stop()
{
    const bool wasBusy = isBusy();
    m_line.clear();
    if (m_current) {
        m_current.reset();
        if (m_output)
            m_output->stop();
    }
    if (wasBusy)
        reportIdle();
}

QString SoundPlayer::recordingPath(const QString& name)
{
    return name.startsWith(u":/"_s) ? name : u":/sounds/"_s + name + u".wav"_s;
}

SoundCue SoundPlayer::cueFor(Mode mode, const QString& name, int volume) const
{
    const bool recording = mode == Mode::RecordingAndWait || mode == Mode::RecordingAndGoOn;
    return {mode, name, recording ? recordingPath(name) : name, std::clamp(volume, 0, SoundCue::kFullVolume)};
}

bool SoundPlayer::lineHeld() const
{
    return (m_current && waitsForEnd(m_current->cue.mode)) || !m_line.empty();
}

void SoundPlayer::startNow(const SoundCue& cue)
{
    m_idleReported = false;
    m_current = Playing{++m_lastId, cue};
    // The output cuts off whatever it still plays. It may report before it returns; that report waits for the
    // event loop, so the caller's next requests still line up behind this sound as if it had played.
    m_starting = true;
    m_output->start(m_current->id, cue);
    m_starting = false;
}

void SoundPlayer::startWaiting()
{
    // A go-on sound taken from the line does not hold back the next one, which then cuts it off, just as it
    // would have if both had been asked for one after the other.
    while (m_output && !m_line.empty() && !(m_current && waitsForEnd(m_current->cue.mode))) {
        const SoundCue next = m_line.front();
        m_line.pop_front();
        startNow(next);
    }
}

void SoundPlayer::onEnded(quint64 id)
{
    if (m_starting) {
        QMetaObject::invokeMethod(
            this, [this, id] { onEnded(id); }, Qt::QueuedConnection);
        return;
    }
    if (!m_current || m_current->id != id)
        return;
    m_current.reset();
    startWaiting();
    reportIdle();
}

void SoundPlayer::onFailed(quint64 id)
{
    if (m_starting) {
        QMetaObject::invokeMethod(
            this, [this, id] { onFailed(id); }, Qt::QueuedConnection);
        return;
    }
    if (!m_current || m_current->id != id)
        return;
    if (waitsForEnd(m_current->cue.mode))
        m_line.clear();
    m_current.reset();
    startWaiting();
    reportIdle();
}

void SoundPlayer::reportIdle()
{
    if (isBusy() || m_idleReported)
        return;
    m_idleReported = true;
    emit idle();
}

void PlayEventSound(SoundPlayer& player, const QString& customSound, const QString& defaultSoundFile, int volume)
{
    player.playFile(customSound.isEmpty() ? defaultSoundFile : customSound, volume);
}
