// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/system_info.h"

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

    QString architecture() const override
    {
        utsname names{};
        const QString machine = uname(&names) == 0 ? QString::fromLocal8Bit(names.machine) : QString();
        return architectureName(machine, QSysInfo::currentCpuArchitecture());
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
