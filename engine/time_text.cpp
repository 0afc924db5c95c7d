#include "engine/time_text.h"

#include <QLocale>
#include <QTime>

namespace {
// The locale's long format without its time-zone part ("t"), which means nothing for a time of day.
QString formatWithoutZone()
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
} // namespace

QString longTimeText(int msecs)
{
    static const QString format = formatWithoutZone();
    return QLocale::system().toString(QTime::fromMSecsSinceStartOfDay(msecs), format);
}
