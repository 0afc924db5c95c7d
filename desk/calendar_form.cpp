#include "desk/calendar_form.h"

#include "desk/desk_style.h"
#include "desk/window_system.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TnudCalForm::TnudCalForm(Settings& settings, Clock& clock, QWidget* parent)
    // A tool window with a title bar but no close box; closing it is left to the system's close command.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_settings(settings)
{
    setObjectName(u"nudCalForm"_s);
    setWindowTitle(u"Calendar"_s);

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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    // The calendar asks for more room than the window has only with very large fonts; it then gets it
    // rather than being cut off.
    setFixedSize(DeskStyle::boundedToScreen(kClientSize.expandedTo(m_calendar->minimumSizeHint()), pos()));
    // Grown for its calendar, it still lies wholly on the desktop.
    move(DeskStyle::placeOnDesktop(pos(), frameSize()));
    m_calendar->setSelectedDate(m_day);
    return m_calendar;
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
