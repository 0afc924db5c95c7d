// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/protocol_text.h"

namespace ProtocolText {
bool isSafeArgument(const QString& value)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    }
    return true;
}

int parseCount(const QByteArray& digits)
{
    // Nine digits at most keeps the value at or below 999,999,999, so it fits an int without
    // overflow; an empty string is also refused.
    if (digits.isEmpty() || digits.size() > 9)
        return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        // For "42": 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42.
        value = value * 10 + (c - '0');
    }
    return value;
}

QString serverSaid(const QByteArray& line)
{
    // The 200 is counted in bytes, before decoding.
    QString text = QString::fromUtf8(line.left(200));
    for (QChar& c : text) {
        // Tabs, CR and LF are control characters too, so a multi-line reply becomes one line that
        // trimmed() then strips at the ends.
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.trimmed();
}
} // namespace ProtocolText
