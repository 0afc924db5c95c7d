// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QString>

#include <memory>

// One dial-up link that is up: its interface name and the system's index for it (a link that went down and came
// back under the same name gets a new index).
struct DialUpLink
{
    QString name;
    int index = 0;

    friend bool operator==(const DialUpLink&, const DialUpLink&) = default;
};

// The computer's dial-up links (modem, mobile or PPPoE connections), listed and hung up.
class DialUpLinks
{
public:
    virtual ~DialUpLinks() = default;
    // The links that are up now, oldest first; empty when there are none or they cannot be listed.
    virtual QList<DialUpLink> activeLinks() = 0;
    // Asks for `link` to be closed. Returns at once; nothing happens when no one on the system can close it.
    virtual void hangUp(const DialUpLink& link) = 0;
};

// The dial-up links of the operating system the program runs on.
std::unique_ptr<DialUpLinks> createDialUpLinks();
