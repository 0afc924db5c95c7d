// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/calendar_file_buttons.h"

#include "edit/properties_services.h"
#include "engine/calendar_export_job.h"
#include "engine/calendar_import.h"
#include "engine/calendar_import_job.h"
#include "engine/event_table.h"
#include "engine/ical_calendar.h"
#include "platform/clock.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace CalendarFileButtons {
namespace {
QString filter()
{
    return QCoreApplication::translate("CalendarFileButtons", "iCalendar files (*.ics);;All files (*)");
}

std::optional<std::optional<QString>>& nextPath()
{
    static std::optional<std::optional<QString>> path;
    return path;
}

std::optional<QString> askPath(QWidget* parent, bool save)
{
    if (nextPath()) {
        const std::optional<QString> path = *nextPath();
        nextPath().reset();
        return path;
    }
    const QString path =
        save ? QFileDialog::getSaveFileName(parent, QCoreApplication::translate("CalendarFileButtons", "Export events"),
                                            u"events.ics"_s, filter())
             : QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CalendarFileButtons", "Import events"),
                                            QString(), filter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// The outcome, in a box that leaves the dialog usable and closes itself with it.
void tell(QWidget* parent, const QString& name, QMessageBox::Icon icon, const QString& text)
{
    auto* box = new QMessageBox(icon, u"Nudgel"_s, text, QMessageBox::Ok, parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

ICalendar::Context contextOf(const PropertiesServices& s)
{
    const LocalTime now = s.clock->now();
    return {s.settings->MachineId, QDateTime(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs)), QString()};
}

// The events as they are at the click are written on a thread of their own (a pipe whose reader is slow may take
// up to a minute, a large table seconds), so the dialog stays usable; Export... is off meanwhile. Closing the dialog
// ends the wait on a pipe.
void exportClick(const PropertiesServices& s, QWidget* page, QPushButton* button)
{
    const std::optional<QString> path = askPath(page, true);
    if (!path)
        return;
    s.table->post();
    auto* job = new CalendarExportJob(*path, s.table->storedRecords(), contextOf(s), page);
    button->setEnabled(false);
    QObject::connect(job, &CalendarExportJob::finished, page, [page, button, job, path](const QString& failure) {
        job->deleteLater();
        button->setEnabled(true);
        if (!failure.isEmpty())
            tell(page, u"cfgCalendarFileError"_s, QMessageBox::Warning,
                 QCoreApplication::translate("CalendarFileButtons", "%1 cannot be written: %2").arg(*path, failure));
    });
    job->start();
}

// The file is read and parsed on a thread of its own (a pipe may take up to a minute, a large file seconds), so
// the dialog stays usable; the events land in the table, and the box opens, when it is done. Closing the dialog
// meanwhile drops the import.
void importClick(const PropertiesServices& s, QWidget* page, QPushButton* button)
{
    const std::optional<QString> path = askPath(page, false);
    if (!path)
        return;
    auto* job = new CalendarImportJob(*path, contextOf(s), page);
    button->setEnabled(false);
    QObject::connect(
        job, &CalendarImportJob::finished, page, [s, page, button, job](const ICalendar::ImportResult& result) {
            job->deleteLater();
            button->setEnabled(true);
            const CalendarImport::Outcome outcome = CalendarImport::merge(result, *s.table, job->takePrepared());
            if (!outcome.ok) {
                tell(page, u"cfgCalendarFileError"_s, QMessageBox::Warning, outcome.text);
                return;
            }
            tell(page, u"cfgImportReport"_s, QMessageBox::Information, outcome.text);
        });
    job->start(s.table);
}
} // namespace

void connect(const PropertiesServices& services, QWidget* page, QPushButton* exportButton, QPushButton* importButton)
{
    QObject::connect(exportButton, &QPushButton::clicked, page,
                     [services, page, exportButton] { exportClick(services, page, exportButton); });
    QObject::connect(importButton, &QPushButton::clicked, page,
                     [services, page, importButton] { importClick(services, page, importButton); });
}

void setNextPath(std::optional<QString> path)
{
    nextPath() = path;
}

} // namespace CalendarFileButtons
