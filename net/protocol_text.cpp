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
    if (digits.isEmpty() || digits.size() > 9)
        return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace ProtocolText
