// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/ui/sound_output.h"

// The program's sound output: it loads the sound plugin when the first sound is asked for and passes every
// sound to the output the plugin makes. Without the plugin every sound fails, silently, as a sound without an
// audio device does.
class PluginSoundOutput final : public SoundOutput
{
    Q_OBJECT
public:
    using SoundOutput::SoundOutput;

    void start(quint64 id, const SoundCue& cue) override;
    void stop() override;

private:
    SoundOutput* output();

    SoundOutput* m_output = nullptr;
    bool m_tried = false;
};
