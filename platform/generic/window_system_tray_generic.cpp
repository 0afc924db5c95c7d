// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems whose task bar always has a notification area.
#include "platform/tray_host_watch.h"

namespace {
class TaskBarTray final : public WindowSystemTray
{
public:
    bool present() const override { return true; }
};
} // namespace

std::unique_ptr<WindowSystemTray> WindowSystemTray::create(std::function<void()>)
{
    return std::make_unique<TaskBarTray>();
}
