// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/engine/ui/fake_sound_output.h"

using namespace Qt::StringLiterals;

void FakeSoundOutput::start(quint64 id, const SoundCue& cue)
{
    // Only the last entry can still be playing; a new start marks it cut off before the new one is
    // recorded.
    if (isPlaying())
        m_entries.last().outcome = Outcome::CutOff;
    m_entries.append({id, cue, Outcome::Playing});
    // With failInsideStart set, an unplayable sound fails before start returns, so the failed
    // signal arrives during the start call itself.
    if (failInsideStart && unplayable.contains(cue.name))
        failCurrent();
}

void FakeSoundOutput::stop()
{
    if (isPlaying())
        m_entries.last().outcome = Outcome::Stopped;
}

bool FakeSoundOutput::finishCurrent()
{
    if (!isPlaying())
        return false;
    // When failInsideStart is false, an unplayable sound is still playing here, and finishing it
    // makes it fail instead.
    if (unplayable.contains(m_entries.last().cue.name))
        return failCurrent();
    const quint64 id = m_entries.last().id;
    // The outcome is recorded before the signal is sent, so a handler that starts the next sound
    // finds nothing playing and no entry is marked cut off.
    settle(Outcome::Ended);
    emit ended(id);
    return true;
}

bool FakeSoundOutput::failCurrent()
{
    if (!isPlaying())
        return false;
    const quint64 id = m_entries.last().id;
    settle(Outcome::Failed);
    emit failed(id);
    return true;
}

void FakeSoundOutput::finishAll()
{
    // Stops as soon as nothing plays; the guard caps the loop at 1000 sounds in case ended
    // handlers keep starting new ones.
    for (int guard = 0; guard < 1000 && finishCurrent(); ++guard) {
    }
}

bool FakeSoundOutput::isPlaying() const
{
    return !m_entries.isEmpty() && m_entries.last().outcome == Outcome::Playing;
}

const FakeSoundOutput::Entry* FakeSoundOutput::current() const
{
    return isPlaying() ? &m_entries.last() : nullptr;
}

QStringList FakeSoundOutput::log() const
{
    // Indexed by the Outcome value, so this list must keep the enum's order: Playing, Ended,
    // Failed, CutOff, Stopped.
    static const char* const outcomes[] = {"playing", "ended", "failed", "cut off", "stopped"};
    QStringList lines;
    for (const Entry& e : m_entries)
        lines << modeName(e.cue.mode) + u' ' + e.cue.name + u' ' +
                     QString::fromLatin1(outcomes[static_cast<int>(e.outcome)]) +
                     (e.cue.volume == SoundCue::kFullVolume ? QString() : u" at %1%"_s.arg(e.cue.volume));
    return lines;
}

QString FakeSoundOutput::modeName(SoundMode mode)
{
    switch (mode) {
    case SoundMode::FileAndGoOn:
        return u"FileAndGoOn"_s;
    case SoundMode::FileAndWait:
        return u"FileAndWait"_s;
    case SoundMode::RecordingAndWait:
        return u"RecordingAndWait"_s;
    case SoundMode::RecordingAndGoOn:
        return u"RecordingAndGoOn"_s;
    }
    // Reached only for a value outside the four modes; such a log line then starts with a space.
    return {};
}

void FakeSoundOutput::settle(Outcome outcome)
{
    // Requires at least one entry; every caller first checks isPlaying.
    m_entries.last().outcome = outcome;
}
