// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The address a web-address event may open: http or https only, a bare host name ("example.org/news",
// "localhost:8080") read as https. Nothing for any other scheme (file:, javascript:, data:, ssh:, ...) or for
// text that is no address with a host.
std::optional<QUrl> webAddress(const QString& text);

// Whether the text names a URL at all (a scheme of two or more letters followed by a colon), as opposed to a
// path or a bare host name; "C:" is a drive, "localhost:8080" a host with its port.
bool hasUrlScheme(const QString& text);
