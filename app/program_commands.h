// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/request_dispatcher.h"

class TnudForm;

// Requests from outside performed on the running program as the tray menu performs them.
class ProgramCommands final : public CommandTarget
{
public:
    explicit ProgramCommands(TnudForm& nud) : m_nud(nud) {}

    bool raiseModalWindow(const QString& activationToken) override;
    void perform(WindowCommand command, const QString& activationToken) override;
    QList<EventRecord> events() const override;
    LocalTime now() const override;
    bool engineDisabled() const override;
    QString machineId() const override;
    const PerformanceRecord& performanceRecord() const override;
    void importCalendar(const QString& path, ImportDone done) override;
    void syncCalendar(std::function<void(bool ok, const QString& text)> done) override;

private:
    TnudForm& m_nud;
};
