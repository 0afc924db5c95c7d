// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/clock_face.h"

#include <QLocale>
#include <QPainter>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {
constexpr int kMsPerDay = 24 * 60 * 60 * 1000;
// Ticks land a little after the second turns, so the digits never show the second that is ending.
constexpr int kTickLag = 5;

QString timeSeparator()
{
    // The locale's separator between hours and minutes, taken from its short time format.
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    for (QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return QString(c);
    }
    return u":"_s;
}
} // namespace

ClockFace::ClockFace(Clock& clock, QWidget* parent) : QWidget(parent), m_clock(clock)
{
    setObjectName(u"DingClock"_s);
    // The window under the face handles the mouse (dragging, menu): the face is only a picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        readTime();
        planTick();
    });
    m_dayWatch.setSingleShot(true);
    connect(&m_dayWatch, &QTimer::timeout, this, [this] {
        readTime();
        planDayWatch();
    });
    m_shown = m_clock.now();
    planDayWatch();
}

void ClockFace::setSecondsVisible(bool visible)
{
    m_seconds = visible;
    update();
}

void ClockFace::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

QString ClockFace::textFor(int msecs) const
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(qBound(0, msecs, kMsPerDay - 1));
    const QString sep = timeSeparator();
    QString text = QString::asprintf("%02d", time.hour()) + sep + QString::asprintf("%02d", time.minute());
    if (m_seconds)
        text += sep + QString::asprintf("%02d", time.second());
    return text;
}

void ClockFace::readTime()
{
    LocalTime reading = m_clock.now();
    emit DingClockGetTime(reading);
    const bool changed = reading.msecs / 1000 != m_shown.msecs / 1000 || reading.date != m_shown.date;
    m_shown = reading;
    if (changed && isVisible())
        update();
}

void ClockFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_textColor);
    const QString shown = text();
    // Centred on the digits' own outline, so a small face cuts nothing of them (the size of the face comes
    // from the point size alone, not from the text).
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(shown);
    const int x = (width() - metrics.horizontalAdvance(shown)) / 2;
    const int y = (height() - ink.height()) / 2 - ink.top();
    painter.drawText(x, y, shown);
}

void ClockFace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    readTime();
    planTick();
}

void ClockFace::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_tick.stop();
}

void ClockFace::planTick()
{
    if (!isVisible())
        return;
    const int intoSecond = m_clock.timeOfDay() % 1000;
    m_tick.start(1000 - intoSecond + kTickLag);
}

void ClockFace::planDayWatch()
{
    const int untilMidnight = kMsPerDay - m_clock.timeOfDay();
    m_dayWatch.start(qMin(untilMidnight + kTickLag, kMaxDayWatchMs));
}
