// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/opener.h"

// The freedesktop way: programs are started directly, everything else goes to xdg-open.
class XdgOpener final : public Opener
{
public:
    bool open(const QString& target, const QString& params) override;
    Spawned launch(const QString& target, const QString& params, SpawnEnd ended) override;
    bool hasBrowser() const override;
    bool openUrl(const QString& address) override;
};
