#pragma once

#include <QString>

struct OsVersion;

// The three system lines of the About box.
namespace AboutLines {

// "OS: Windows NT 5.1 (Build 2600)" and its kin for Windows version records (the build reduced to its low
// 16 bits); for other systems "OS: " with the system's name and its kernel and version.
QString osLine(const OsVersion& version);
// "CPU: 586".
QString cpuLine(const QString& architecture);
// "Memory: 65536 К": the memory in kilobytes (whole ones), then the Cyrillic Ka standing for them.
QString memoryLine(quint64 bytes);

} // namespace AboutLines
