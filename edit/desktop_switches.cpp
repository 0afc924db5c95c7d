#include "edit/desktop_switches.h"

#include "settings/settings.h"

#include <QBoxLayout>
#include <QCheckBox>

using namespace Qt::StringLiterals;

void DesktopSwitches::create(QWidget* page, QBoxLayout* layout, int indent)
{
    // The access keys G and W: L and N already belong to "Sound fi&le" and "Sou&nd" on this page.
    cfgDesktopNotifyCheckBox = new QCheckBox(u"Also sho&w as desktop notification"_s, page);
    cfgDesktopNotifyCheckBox->setObjectName(u"cfgDesktopNotifyCheckBox"_s);
    cfgAutostartCheckBox = new QCheckBox(u"Start at lo&gin"_s, page);
    cfgAutostartCheckBox->setObjectName(u"cfgAutostartCheckBox"_s);
    for (QCheckBox* box : {cfgDesktopNotifyCheckBox, cfgAutostartCheckBox}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(indent, 0, 0, 0);
        row->addWidget(box);
        row->addStretch(1);
        layout->addLayout(row);
    }
}

void DesktopSwitches::fill(const Settings& settings)
{
    cfgAutostartCheckBox->setChecked(settings.Autostart);
    cfgDesktopNotifyCheckBox->setChecked(settings.DesktopNotify);
}

void DesktopSwitches::takeOver(Settings& settings) const
{
    settings.Autostart = cfgAutostartCheckBox->isChecked();
    settings.DesktopNotify = cfgDesktopNotifyCheckBox->isChecked();
}
