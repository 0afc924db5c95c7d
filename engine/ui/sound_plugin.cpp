// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The sound plugin: Qt Multimedia and the sound server's libraries come into the program with the first sound.
#include "engine/ui/qt_sound_output.h"
#include "engine/ui/sound_output_factory.h"

#include <QObject>

class QtSoundPlugin final : public QObject, public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NudgelSoundOutputFactory_iid)
    Q_INTERFACES(SoundOutputFactory)
public:
    SoundOutput* createSoundOutput(QObject* parent) override { return new QtSoundOutput(parent); }
};

#include "sound_plugin.moc"
