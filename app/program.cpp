#include "app/program.h"

Program::Program(const AppEnvironment& env)
{
    m_nudForm = std::make_unique<TnudForm>(env);
}

Program::~Program()
{
    m_nudForm.reset();
}

void Program::saveSessionState()
{
    m_nudForm->SaveClockSettings();
}
