// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/desktop_switches.h"
#include "edit/properties_services.h"
#include "edit/ui_param_page.h"

#include <QWidget>

class OpenFileDialog;

// The "Parameters" page of the Properties dialog: the chimes and the sound and notification of events. It edits
// copies: the settings take the values over only when the dialog is accepted.
class ParamPage : public QWidget, public Ui::ParamPage
{
    Q_OBJECT
public:
    // `wavDialog` serves the four browse buttons.
    ParamPage(const PropertiesServices& services, OpenFileDialog& wavDialog, QWidget* parent = nullptr);

    // Loads the controls from the settings and applies the enabling rules.
    void fill();
    // Takes the controls over into the settings (OK).
    void takeOver();

    // Handlers. The check boxes and radio buttons of a chime panel keep the panel's enabling rules; the test
    // buttons try what the controls show now, saved or not.
    void Alarm15mCheckBoxClick();
    void Alarm30mCheckBoxClick();
    void Alarm1hCheckBoxClick();
    void cfgAlarm15SoundRadioClick();
    void cfgAlarm30SoundRadioClick();
    void cfgAlarm1hSoundRadioClick();
    void cfgAlarm15TalkRadioClick();
    void cfgAlarm30TalkRadioClick();
    void cfgAlarm1hTalkRadioClick();
    void Alarm15mTestButtonClick();
    void Alarm30mTestButtonClick();
    void Alarm1hTestButtonClick();
    void cfgTestButtonClick();
    void cfgS15ButtonClick();
    void cfgS30ButtonClick();
    void cfgS1hButtonClick();
    void cfgSMainButtonClick();
    void cfgSoundCheckBoxClick();

    // "Start at login" and "Also show as desktop notification".
    DesktopSwitches desktopSwitches;

private:
    // The controls of one chime panel.
    struct Chime
    {
        QCheckBox* check;
        QRadioButton* sound;
        QRadioButton* talk;
        QLabel* label;
        QLineEdit* edit;
        QToolButton* browse;
        QToolButton* test;
        QCheckBox* repeat; // the hourly panel only
        int minute;        // what its talk test says after "ten"
    };

    void connectChime(const Chime& chime, void (ParamPage::*checkClick)(), void (ParamPage::*soundClick)(),
                      void (ParamPage::*talkClick)(), void (ParamPage::*testClick)(), void (ParamPage::*browseClick)());
    // Applies the panel's rules from the state of its controls.
    static void applyRules(const Chime& chime);
    void test(const Chime& chime);
    void browse(QLineEdit* edit);

    PropertiesServices m_s;
    OpenFileDialog& m_wavDialog;
    Chime m_15;
    Chime m_30;
    Chime m_1h;
};
