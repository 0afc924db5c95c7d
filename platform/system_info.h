// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The operating system's version as the About box shows it.
struct OsVersion
{
    QString productName;   // "Debian GNU/Linux 12 (bookworm)"
    QString kernelName;    // "Linux"
    QString kernelVersion; // "6.1.0-18-amd64"
};

// What the computer is: system, processor, memory. One implementation per system; tests use a fake.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    virtual OsVersion osVersion() const = 0;
    // The processor architecture as its users know it: "x86_64", "aarch64", "i686", "riscv64", ...
    virtual QString architecture() const = 0;
    // Installed physical memory in bytes.
    virtual quint64 physicalMemory() const = 0;

    // This computer.
    static const SystemInfo& local();

    // The architecture's name from the kernel's machine name (uname), or from Qt's name when there is none.
    static QString architectureName(QStringView machine, QStringView qtArchitecture);
};
