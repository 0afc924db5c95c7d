// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/web_address.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool hasUrlScheme(const QString& text)
{
    // A scheme, then a colon that is not the start of a port number.
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]+:(?![0-9]+(/|$))"_s);
    return scheme.match(text).hasMatch();
}

std::optional<QUrl> webAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(hasUrlScheme(trimmed) ? trimmed : u"https://"_s + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}
