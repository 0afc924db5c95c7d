// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "about/about_lines.h"

#include "platform/system_info.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace AboutLines {

// The system name and the kernel are built as separate parts and joined by ", ". Either part that
// comes out empty is dropped, so with both empty the line is only the translated "OS: ".
QString osLine(const OsVersion& version)
{
    QStringList parts;
    // "Debian GNU/Linux 12 (bookworm)": the release's nickname in brackets costs room and tells nothing more.
    QString product = version.productName.trimmed();
    // Only a bracket at the very end is cut: "Debian GNU/Linux 12 (bookworm)" finds " (" at 19 and
    // becomes "Debian GNU/Linux 12"; after trimming, " (" cannot sit at 0, so the test rejects
    // only a missing one (-1).
    if (product.endsWith(u')')) {
        const qsizetype open = product.lastIndexOf(u" ("_s);
        if (open > 0)
            product.truncate(open);
    }
    if (!product.isEmpty())
        parts << product;
    // Joining before trimming drops the lone space when either part is empty, and both empty give
    // an empty string that is skipped.
    const QString kernel = QStringList{version.kernelName, version.kernelVersion}.join(u' ').trimmed();
    if (!kernel.isEmpty())
        parts << kernel;
    return QCoreApplication::translate("AboutLines", "OS: %1").arg(parts.join(u", "_s));
}

QString cpuLine(const QString& architecture)
{
    return QCoreApplication::translate("AboutLines", "CPU: %1").arg(architecture);
}

QString memoryLine(quint64 bytes)
{
    // Shifting by 10 divides by 1024 and drops the remainder: 1536 bytes show as 1, and anything
    // under 1024 shows as 0.
    return QCoreApplication::translate("AboutLines", "Memory: %1").arg(bytes >> 10) + u' ' + QChar(0x041A);
}

} // namespace AboutLines
