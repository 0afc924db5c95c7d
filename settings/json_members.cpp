// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/json_members.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cctype>
#include <vector>

namespace JsonMembers {
namespace {
// A validating walk over JSON text that builds nothing. Containers are matched with a stack of its own, not by
// recursion, so no nesting can exhaust the program's stack.
class Walker
{
public:
    Walker(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    const char* position() const { return m_p; }
    bool atEnd()
    {
        spaces();
        return m_p == m_end;
    }
    bool take(char c)
    {
        spaces();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }
    void spaces()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    // At the opening quote.
    bool string()
    {
        if (m_p == m_end || *m_p != '"')
            return false;
        for (++m_p; m_p != m_end;) {
            const auto c = static_cast<unsigned char>(*m_p++);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\')
                continue;
            if (m_p == m_end)
                return false;
            const char e = *m_p++;
            if (e == 'u') {
                for (int i = 0; i < 4; ++i, ++m_p) {
                    if (m_p == m_end || !std::isxdigit(static_cast<unsigned char>(*m_p)))
                        return false;
                }
            } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') {
                return false;
            }
        }
        return false;
    }
    // A key and its colon.
    bool key()
    {
        spaces();
        return string() && take(':');
    }
    bool value()
    {
        std::vector<char> open; // the closing character of each container we are in
        for (;;) {
            spaces();
            if (m_p == m_end)
                return false;
            const char c = *m_p;
            if (c == '{' || c == '[') {
                ++m_p;
                const char close = c == '{' ? '}' : ']';
                if (take(close)) {
                    // an empty container is a whole value
                } else {
                    open.push_back(close);
                    if (c == '{' && !key())
                        return false;
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // After a whole value: close what ends here, or go on to the next member.
            for (;;) {
                if (open.empty())
                    return true;
                if (take(',')) {
                    if (open.back() == '}' && !key())
                        return false;
                    break;
                }
                if (!take(open.back()))
                    return false;
                open.pop_back();
            }
        }
    }

private:
    bool word(const char* w)
    {
        for (; *w; ++w, ++m_p) {
            if (m_p == m_end || *m_p != *w)
                return false;
        }
        return true;
    }
    bool digits()
    {
        const char* start = m_p;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p != start;
    }
    bool number()
    {
        if (*m_p == '-')
            ++m_p;
        if (m_p != m_end && *m_p == '0')
            ++m_p;
        else if (!digits())
            return false;
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return false;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
        }
        return true;
    }
    bool scalar()
    {
        switch (*m_p) {
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

QString keyOf(const QByteArray& raw)
{
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw.constData() + 1, raw.size() - 2);
    // Escapes are rare in keys: the full parser decodes them.
    return QJsonDocument::fromJson('[' + raw + ']').array().at(0).toString();
}

std::optional<QList<Member>> split(const QByteArray& text)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (text.startsWith("\xEF\xBB\xBF"))
        begin += 3;
    Walker walk(begin, end);
    QList<Member> members;
    if (!walk.take('{'))
        return std::nullopt;
    if (!walk.take('}')) {
        do {
            walk.spaces();
            const char* keyStart = walk.position();
            if (!walk.string())
                return std::nullopt;
            const QByteArray rawKey(keyStart, walk.position() - keyStart);
            if (!walk.take(':'))
                return std::nullopt;
            walk.spaces();
            const char* valueStart = walk.position();
            if (!walk.value())
                return std::nullopt;
            members.append({rawKey, QByteArray(valueStart, walk.position() - valueStart)});
        } while (walk.take(','));
        if (!walk.take('}'))
            return std::nullopt;
    }
    if (!walk.atEnd())
        return std::nullopt;
    return members;
}

QByteArray rawText(const QString& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace JsonMembers
