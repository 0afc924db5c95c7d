// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

// How a mail client protects the connection and the password on it.
enum class TlsPolicy
{
    // TLS from the first byte on the protocol's TLS port (995 for POP3, 465 for SMTP); elsewhere the client
    // switches to TLS when the server offers it (STLS, STARTTLS) and speaks plain text only to a server that
    // offers no TLS at all. A server that offers TLS never sees the password in the clear.
    Opportunistic,
    // As Opportunistic, but a server that offers no TLS is not logged in to (nor, for mail, sent anything).
    Required,
    // TLS from the first byte, whatever the port.
    Implicit,
};
