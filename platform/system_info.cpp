// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/system_info.h"

using namespace Qt::StringLiterals;

QString SystemInfo::architectureName(QStringView machine, QStringView qtArchitecture)
{
    const QStringView named = machine.trimmed();
    if (!named.isEmpty())
        return named.toString();
    // Qt calls 64-bit ARM "arm64"; its users and its kernel say "aarch64".
    if (qtArchitecture == u"arm64")
        return u"aarch64"_s;
    return qtArchitecture.toString();
}
