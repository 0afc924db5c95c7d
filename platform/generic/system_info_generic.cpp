// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// What Qt alone can tell about the computer.
#include "platform/system_info.h"

#include <QSysInfo>

namespace {
class GenericSystemInfo final : public SystemInfo
{
public:
    OsVersion osVersion() const override
    {
        OsVersion version;
        version.productName = QSysInfo::prettyProductName();
        version.kernelName = QSysInfo::kernelType();
        version.kernelVersion = QSysInfo::kernelVersion();
        return version;
    }
    QString architecture() const override { return architectureName({}, QSysInfo::currentCpuArchitecture()); }
    quint64 physicalMemory() const override { return 0; } // not known here
};
} // namespace

const SystemInfo& SystemInfo::local()
{
    static const GenericSystemInfo info;
    return info;
}
