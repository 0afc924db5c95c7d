#include "platform/system_info.h"

#include <QFile>
#include <QSysInfo>

#include <sys/utsname.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
class LocalSystemInfo final : public SystemInfo
{
public:
    OsVersion osVersion() const override
    {
        OsVersion version;
        version.productName = QSysInfo::prettyProductName();
        utsname names{};
        if (uname(&names) == 0) {
            version.kernelName = QString::fromLocal8Bit(names.sysname);
            version.kernelVersion = QString::fromLocal8Bit(names.release);
        } else {
            version.kernelName = QSysInfo::kernelType();
            version.kernelVersion = QSysInfo::kernelVersion();
        }
        return version;
    }

    quint32 processorType() const override
    {
        QByteArray cpuinfo;
        QFile file(u"/proc/cpuinfo"_s);
        // The first processor's lines are all that is needed; the file of a large machine is long.
        if (file.open(QIODevice::ReadOnly))
            cpuinfo = file.read(16 * 1024);
        return processorTypeFor(QSysInfo::currentCpuArchitecture(), cpuinfo);
    }

    quint64 physicalMemory() const override
    {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return 0;
        return quint64(pages) * quint64(pageSize);
    }
};
} // namespace

const SystemInfo& SystemInfo::local()
{
    static const LocalSystemInfo info;
    return info;
}
