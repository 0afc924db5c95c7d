// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

// What the tests of the mail clients against a ScriptServer share: the waits, the tables and a reply maker.
#include "net/tls_policy.h"
#include "tests/net/script_server.h"

#include <QMetaType>

using Replies = QHash<QByteArray, ScriptServer::Reply>;
using Lines = QList<QByteArray>;
Q_DECLARE_METATYPE(ScriptServer::Reply)
Q_DECLARE_METATYPE(TlsPolicy)

namespace ScriptTesting {
// Short enough to keep the silent-server cases quick, long enough for a loaded machine under the sanitizers.
constexpr int kShortTimeoutMs = 1000;
// How long a test waits for a result that must come without any time-out running out.
constexpr int kPromptMs = 10'000;

inline ScriptServer::Reply say(const QByteArray& text, ScriptServer::Then then = ScriptServer::Then::Nothing,
                               const QList<QByteArray>& followUps = {})
{
    return {text, then, followUps};
}
} // namespace ScriptTesting
