#pragma once

#include "app/main_controller.h"

#include <memory>

// The long-lived windows of one run, created in a fixed order and destroyed in the reverse order.
class Program
{
public:
    explicit Program(const AppEnvironment& env);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TnudForm& mainController() { return *m_nudForm; }

    // Saves what the end of the program would save, without ending it (the desktop session is closing and
    // may not wait for an orderly exit).
    void saveSessionState();

private:
    std::unique_ptr<TnudForm> m_nudForm;
};
