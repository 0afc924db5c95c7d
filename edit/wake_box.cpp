// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/wake_box.h"

#include "platform/wake_timers.h"

#include <QCheckBox>

void WakeBox::refuseIfRefused(QCheckBox* box, const WakeTimers* timers)
{
    if (!timers || timers->refusal().isEmpty())
        return;
    box->setEnabled(false);
    box->setToolTip(timers->refusal());
}

void WakeBox::attach(QCheckBox* box, const WakeTimers* timers)
{
    if (!timers)
        return;
    refuseIfRefused(box, timers);
    QObject::connect(timers, &WakeTimers::refusalChanged, box, [box, timers] { refuseIfRefused(box, timers); });
}
