#include "engine/time_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

QString longTimeFormat()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out.append(c);
    }
    return out.simplified();
}

QString shortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression shortYear(u"(?<!y)yy(?!y)"_s);
    format.replace(shortYear, u"yyyy"_s);
    return format;
}

QString longTimeText(int msecs)
{
    static const QString format = longTimeFormat();
    return QLocale::system().toString(QTime::fromMSecsSinceStartOfDay(msecs), format);
}
