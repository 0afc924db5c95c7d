#pragma once

#include "app/request_dispatcher.h"

class TnudForm;

// Requests from outside performed on the running program as the tray menu performs them.
class ProgramCommands final : public CommandTarget
{
public:
    explicit ProgramCommands(TnudForm& nud) : m_nud(nud) {}

    bool raiseModalWindow() override;
    void perform(WindowCommand command) override;
    QList<EventRecord> events() const override;
    LocalTime now() const override;
    bool engineDisabled() const override;

private:
    TnudForm& m_nud;
};
