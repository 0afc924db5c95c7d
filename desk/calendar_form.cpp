// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/calendar_form.h"

#include "desk/calendar_parts.h"
#include "desk/desk_style.h"
#include "desk/window_system.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QTextCharFormat>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TnudCalForm::TnudCalForm(Settings& settings, Clock& clock, QWidget* parent)
    // A tool window with a title bar but no close box; closing it is left to the system's close command.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_settings(settings)
{
    setObjectName(u"nudCalForm"_s);
    setWindowTitle(tr("Calendar"));

    setFixedSize(kClientSize);
    move(DeskStyle::placeOnDesktop({m_settings.CalWL, m_settings.CalWT}, frameSize()));
    m_day = clock.today();
    if (m_settings.CalVis)
        show();
}

QCalendarWidget* TnudCalForm::nudCalendar()
{
    if (m_calendar)
        return m_calendar;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(u"nudCalendar"_s);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setGridVisible(false);
    CalendarParts::name(m_calendar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    // The calendar asks for more room than the window has only with very large fonts; it then gets it
    // rather than being cut off.
    setFixedSize(DeskStyle::boundedToScreen(kClientSize.expandedTo(m_calendar->minimumSizeHint()), pos()));
    // Grown for its calendar, it still lies wholly on the desktop.
    move(DeskStyle::placeOnDesktop(pos(), frameSize()));
    m_calendar->setSelectedDate(m_day);
    markReadably();
    return m_calendar;
}

void TnudCalForm::markReadably()
{
    // Weekends keep the calendar's red where it reads on the day cells, and take the nearest red that does on a
    // dark (or otherwise unlucky) palette; today, marked by the selection, gets its text the same way.
    const QPalette palette = m_calendar->palette();
    const QColor cells = palette.color(QPalette::Base);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = m_calendar->weekdayTextFormat(day);
        format.setForeground(DeskStyle::readableOn(QColor(Qt::red), cells));
        m_calendar->setWeekdayTextFormat(day, format);
    }
    QPalette marked = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = palette.color(group, QPalette::Highlight);
        marked.setColor(group, QPalette::HighlightedText,
                        DeskStyle::readableOn(palette.color(group, QPalette::HighlightedText), highlight));
    }
    if (marked != palette)
        m_calendar->setPalette(marked);
}

void TnudCalForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A theme switched while the calendar is up (light to dark) gets its marks chosen again.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) && m_calendar)
        markReadably();
}

void TnudCalForm::setVisible(bool visible)
{
    if (visible)
        nudCalendar();
    QWidget::setVisible(visible);
}

void TnudCalForm::DingClockGetTime(const LocalTime& reading)
{
    // Any reading on a new day turns the calendar, not only one in the first second after midnight: a
    // night spent suspended or a busy moment at midnight must not leave yesterday selected.
    if (reading.date == m_day || !reading.date.isValid())
        return;
    m_day = reading.date;
    if (m_calendar)
        m_calendar->setSelectedDate(m_day);
}

void TnudCalForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TnudCalForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QPoint place = DeskStyle::placeOnDesktop(pos(), frameSize());
    if (place != pos())
        move(place);
}

void TnudCalForm::FormClose()
{
    // Where the desktop does not tell a program its windows' places, the stored place is kept as it is.
    if (WindowSystem::placesWindows()) {
        m_settings.CalWL = x();
        m_settings.CalWT = y();
    }
    emit closedByUser();
}
