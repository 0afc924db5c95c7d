// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "about/about_lines.h"

#include "platform/system_info.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace AboutLines {

QString osLine(const OsVersion& version)
{
    QStringList parts;
    // "Debian GNU/Linux 12 (bookworm)": the release's nickname in brackets costs room and tells nothing more.
    QString product = version.productName.trimmed();
    if (product.endsWith(u')')) {
        const qsizetype open = product.lastIndexOf(u" ("_s);
        if (open > 0)
            product.truncate(open);
    }
    if (!product.isEmpty())
        parts << product;
    const QString kernel = QStringList{version.kernelName, version.kernelVersion}.join(u' ').trimmed();
    if (!kernel.isEmpty())
        parts << kernel;
    return u"OS: "_s + parts.join(u", "_s);
}

QString cpuLine(const QString& architecture)
{
    return u"CPU: "_s + architecture;
}

QString memoryLine(quint64 bytes)
{
    return u"Memory: %1 "_s.arg(bytes >> 10) + QChar(0x041A);
}

} // namespace AboutLines
