#include "about/about_lines.h"

#include "platform/system_info.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace AboutLines {

QString osLine(const OsVersion& version)
{
    const quint32 build = version.build & 0xFFFF;
    switch (version.platformId) {
    case 0:
        return u"OS: Win32s %1.%2 (Build %3)"_s.arg(version.major).arg(version.minor).arg(build);
    case 1:
        return u"OS: Windows  %1.%2 (Build %3)"_s.arg(version.major).arg(version.minor).arg(build);
    case 2:
        return u"OS: Windows NT %1.%2 (Build %3)"_s.arg(version.major).arg(version.minor).arg(build);
    default:
        break;
    }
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
