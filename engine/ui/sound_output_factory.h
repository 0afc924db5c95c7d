// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QtPlugin>

class QObject;
class SoundOutput;

// What the sound plugin offers: the real sound output, on Qt Multimedia.
class SoundOutputFactory
{
public:
    virtual ~SoundOutputFactory() = default;
    virtual SoundOutput* createSoundOutput(QObject* parent) = 0;
};

#define NudgelSoundOutputFactory_iid "org.nudgel.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(SoundOutputFactory, NudgelSoundOutputFactory_iid)
