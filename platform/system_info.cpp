#include "platform/system_info.h"

#include <QByteArray>
#include <QList>

using namespace Qt::StringLiterals;

namespace {
// The number after "cpu family" in a /proc/cpuinfo text, or -1.
int cpuFamily(QByteArrayView cpuinfo)
{
    const QList<QByteArray> lines = cpuinfo.toByteArray().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("cpu family"))
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return -1;
        bool ok = false;
        const int family = line.mid(colon + 1).trimmed().toInt(&ok);
        return ok ? family : -1;
    }
    return -1;
}
} // namespace

quint32 SystemInfo::processorTypeFor(QStringView architecture, QByteArrayView cpuinfo)
{
    if (architecture == u"x86_64")
        return 8664;
    if (architecture == u"ia64")
        return 2200;
    if (architecture == u"i386" || architecture == u"i486" || architecture == u"i586" || architecture == u"i686") {
        const int family = cpuFamily(cpuinfo);
        if (family == 3)
            return 386;
        if (family == 4)
            return 486;
        return 586;
    }
    return 0;
}
