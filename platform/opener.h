#pragma once

#include <QString>

#include <memory>

// Opens what an event names: a program (started with its parameters as separate arguments, never through a
// shell), a document with the program the desktop associates with it, or an address in the default browser.
// Nothing is reported: a target that cannot be opened simply does not open.
class Opener
{
public:
    virtual ~Opener() = default;
    virtual void open(const QString& target, const QString& params) = 0;
    virtual bool hasBrowser() const = 0;
    virtual void openUrl(const QString& address) = 0;
};

// The opener of the operating system the program runs on.
std::unique_ptr<Opener> createOpener();
