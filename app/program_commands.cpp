// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/program_commands.h"

#include "app/main_controller.h"

#include "desk/window_system.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

bool ProgramCommands::raiseModalWindow(const QString& activationToken)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    WindowSystem::bringForward(*modal, activationToken);
    return true;
}

void ProgramCommands::perform(WindowCommand command, const QString& activationToken)
{
    // The dialog runs modally from here; it is brought forward with the token once it is up.
    if (!activationToken.isEmpty() && (command == WindowCommand::Properties || command == WindowCommand::Wizard))
        QTimer::singleShot(0, &m_nud, [this, activationToken] { raiseModalWindow(activationToken); });
    switch (command) {
    case WindowCommand::Properties:
        m_nud.PropItemClick();
        break;
    case WindowCommand::Wizard:
        m_nud.WizItemClick();
        break;
    case WindowCommand::ShowClock:
        m_nud.ClockItemClick();
        break;
    case WindowCommand::ShowSticker:
        m_nud.StickItemClick();
        break;
    case WindowCommand::ShowCalendar:
        m_nud.CalItemClick();
        break;
    case WindowCommand::Disable:
        if (!m_nud.settings().Disable)
            m_nud.DisItemClick();
        break;
    case WindowCommand::Enable:
        if (m_nud.settings().Disable)
            m_nud.DisItemClick();
        break;
    case WindowCommand::Quit:
        m_nud.ShutItemClick();
        break;
    }
}

QList<EventRecord> ProgramCommands::events() const
{
    return m_nud.table().storedRecords();
}

LocalTime ProgramCommands::now() const
{
    return m_nud.clock().now();
}

bool ProgramCommands::engineDisabled() const
{
    return m_nud.settings().Disable;
}

const PerformanceRecord& ProgramCommands::performanceRecord() const
{
    return m_nud.performanceRecord();
}

QString ProgramCommands::machineId() const
{
    return m_nud.settings().MachineId;
}

void ProgramCommands::importCalendar(const QString& path, ImportDone done)
{
    m_nud.importCalendar(path, std::move(done));
}

void ProgramCommands::syncCalendar(std::function<void(bool ok, const QString& text)> done)
{
    m_nud.syncCalendar([done = std::move(done)](const CalendarSyncRunner::Outcome& outcome) {
        QString text = outcome.message;
        if (!outcome.report.isEmpty())
            text += u"\n"_s + outcome.report.join(u'\n');
        done(outcome.ok, text);
    });
}
