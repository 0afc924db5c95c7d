#pragma once

class QBoxLayout;
class QCheckBox;
class QWidget;
struct Settings;

// The Parameters page's two switches for the desktop around the program: "Start at login" (setting Autostart)
// and "Also show as desktop notification" (setting DesktopNotify). Made by one call, so they can move into the
// page's form as they stand.
struct DesktopSwitches
{
    QCheckBox* cfgAutostartCheckBox = nullptr;
    QCheckBox* cfgDesktopNotifyCheckBox = nullptr;

    // Creates both boxes on `page` and adds them, one row each, at the end of `layout`, indented by `indent`.
    void create(QWidget* page, QBoxLayout* layout, int indent);
    void fill(const Settings& settings);
    void takeOver(Settings& settings) const;
};
