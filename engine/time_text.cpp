// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/time_text.h"

#include "engine/local_moment.h"

#include <QCoreApplication>
#include <QDate>

#include <QLocale>
#include <QTime>

using namespace Qt::StringLiterals;

QString longTimeFormat()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        // A quote opens or closes literal text in a Qt format, so a 't' inside quotes stays as
        // text and only an unquoted 't' (the time zone) is dropped.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out.append(c);
    }
    // simplified() removes the space the zone leaves behind, so "HH:mm:ss t" becomes "HH:mm:ss".
    return out.simplified();
}

QString withoutSeconds(const QString& format)
{
    QString out;
    QChar previous;
    for (const QChar c : format) {
        // Every 's' is dropped, and the first of a run also takes a ':' or '.' just before it:
        // "HH:mm:ss" gives "HH:mm", and "h.mm.ss ap" gives "h.mm ap".
        if (c != u's')
            out.append(c);
        else if (previous != u's' && (out.endsWith(u':') || out.endsWith(u'.')))
            out.chop(1);
        previous = c;
    }
    return out;
}

QString withFourDigitYear(const QString& format)
{
    // Plain string work, not a regular expression: the tray's tooltip uses these formats, and the regular
    // expression library would then stay in the memory of a program that only waits.
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 1;
        // Only a run of 'y' grows past one letter, so "dd.MM.yy" is copied letter by letter up to
        // the run and its "yy" becomes "yyyy", while "yyy" and "yyyy" are kept as they are.
        while (format[i] == u'y' && i + run < format.size() && format[i + run] == u'y')
            ++run;
        out += (format[i] == u'y' && run == 2) ? u"yyyy"_s : format.mid(i, run);
        i += run;
    }
    return out;
}

QString shortDateFormat()
{
    return withFourDigitYear(QLocale::system().dateFormat(QLocale::ShortFormat));
}

QString longTimeText(int msecs)
{
    // Worked out on the first call and kept for the life of the process.
    static const QString format = longTimeFormat();
    return QLocale::system().toString(QTime::fromMSecsSinceStartOfDay(msecs), format);
}

QString whenText(QDate date, int msecs, QDate today)
{
    // The moment the alarm really reaches, found from the whole second. A negative result falls
    // back to the stored time.
    const int start = LocalMoment::firstAtOrAfter(date, msecs / 1000 * 1000);
    const QLocale locale = QLocale::system();
    // Hours and minutes are enough to say when: the seconds are dropped from the user's short time format.
    const QString format = withoutSeconds(locale.timeFormat(QLocale::ShortFormat));
    const QString time = locale.toString(QTime::fromMSecsSinceStartOfDay(start >= 0 ? start : msecs), format);
    // Days from today: 0 and 1 give a word, 2 to 6 give the weekday name, and anything else, past
    // days included, gives the short date. With today a Wednesday, a date next Monday is 5 days
    // away and gives "Monday 09:00".
    const qint64 days = today.daysTo(date);
    QString day;
    if (days == 0)
        day = QCoreApplication::translate("TimeText", "today");
    else if (days == 1)
        day = QCoreApplication::translate("TimeText", "tomorrow");
    else if (days > 1 && days < 7)
        day = locale.dayName(date.dayOfWeek());
    else
        day = locale.toString(date, shortDateFormat());
    return day + u' ' + time;
}

QString nextEventText(const QString& name, QDate date, int msecs, QDate today)
{
    // An invalid date means nothing is planned, and the name is then not used.
    if (!date.isValid())
        return QCoreApplication::translate("TimeText", "Next: nothing planned");
    return QCoreApplication::translate("TimeText", "Next: %1, %2").arg(name, whenText(date, msecs, today));
}

QString occurrenceText(QDate date, int msecs)
{
    // As in whenText, the time shown is the moment the alarm really reaches, not the stored one.
    const int start = LocalMoment::firstAtOrAfter(date, msecs / 1000 * 1000);
    return QLocale::system().toString(date, shortDateFormat()) + u' ' + longTimeText(start >= 0 ? start : msecs);
}
