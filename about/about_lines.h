// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

struct OsVersion;

// The three system lines of the About box.
namespace AboutLines {

// "OS: " with the system's name and its kernel and version: "OS: Debian GNU/Linux 12, Linux 6.1.0-18-amd64".
QString osLine(const OsVersion& version);
// "CPU: 586".
QString cpuLine(const QString& architecture);
// "Memory: 65536 К": the memory in kilobytes (whole ones), then the Cyrillic Ka standing for them.
QString memoryLine(quint64 bytes);

} // namespace AboutLines
