// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/plugin_sound_output.h"

#include "engine/ui/sound_output_factory.h"
#include "platform/plugin_loader.h"
#include "platform/timing_log.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

// Loads the sound plugin's output on the first start() and forwards its ended and failed signals
// as this object's own; start() hands each sound to it or, without one, reports failure from the
// event loop.
SoundOutput* PluginSoundOutput::output()
{
    if (!m_tried) {
        // Set before the lookup, so a missing plugin is searched for once and later sounds fail at
        // once.
        m_tried = true;
        if (auto* factory = Plugins::find<SoundOutputFactory>(u"sound"_s))
            m_output = factory->createSoundOutput(this);
        if (m_output) {
            connect(m_output, &SoundOutput::ended, this, &SoundOutput::ended);
            connect(m_output, &SoundOutput::failed, this, &SoundOutput::failed);
        }
    }
    return m_output;
}

void PluginSoundOutput::start(quint64 id, const SoundCue& cue)
{
    QElapsedTimer timer;
    timer.start();
    // Read before output() sets m_tried, so only the loading call logs its time.
    const bool first = !m_tried;
    if (SoundOutput* real = output()) {
        real->start(id, cue);
        if (first)
            qCDebug(lcTiming, "first sound started %lld ms after it was asked for", timer.elapsed());
        return;
    }
    // Reported from the event loop, as the real output reports a sound it cannot play.
    QMetaObject::invokeMethod(
        this, [this, id] { emit failed(id); }, Qt::QueuedConnection);
}

void PluginSoundOutput::stop()
{
    if (m_output)
        m_output->stop();
}
