// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "resources/sounds/voice_recordings.h"

#include <QtCore/qglobal.h>

static void registerSounds()
{
    Q_INIT_RESOURCE(sounds);
}

void initVoiceRecordings()
{
    static const bool done = (registerSounds(), true);
    Q_UNUSED(done);
}
