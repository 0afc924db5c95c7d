// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/param_page.h"

#include "settings/settings.h"
#include "chimes/chimes.h"
#include "edit/check_frame.h"
#include "edit/open_file_dialog.h"
#include "edit/edit_pictures.h"
#include "engine/ui/sound_player.h"
#include "translations/language.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// What the talk tests say: ten o'clock and a quarter, half past, or the full hour.
constexpr int kTestHour = 10;
} // namespace

// Shows and takes back the chime and sound settings. Three Chime groups (quarter, half and full
// hour) each hold a check box, sound and talk radios, a file label, edit and browse button, a test
// button, an optional repeat box and the minute a talk test says. connectChime wires each group to
// its own slots, which come down to applyRules, test or browse on that group. fill sets the
// controls from Settings and then applies the rules to every group; takeOver copies the controls
// back into Settings. Browsing and testing change only the controls, so nothing reaches Settings
// before takeOver.
ParamPage::ParamPage(const PropertiesServices& services, OpenFileDialog& wavDialog, QWidget* parent)
    : QWidget(parent), m_s(services), m_wavDialog(wavDialog)
{
    setupUi(this);
    // Fields in the order check, sound, talk, label, edit, browse, test, repeat, minute; the
    // quarter group has no repeat box, and its test says 10:15.
    m_15 = {Alarm15mCheckBox,
            cfgAlarm15SoundRadio,
            cfgAlarm15TalkRadio,
            S15Label,
            cfgS15Edit,
            cfgS15Button,
            Alarm15mTestButton,
            nullptr,
            15};
    m_30 = {Alarm30mCheckBox,
            cfgAlarm30SoundRadio,
            cfgAlarm30TalkRadio,
            S30Label,
            cfgS30Edit,
            cfgS30Button,
            Alarm30mTestButton,
            nullptr,
            30};
    // Only the hourly group has a repeat box; its minute 0 makes the talk test say the full hour.
    m_1h = {Alarm1hCheckBox, cfgAlarm1hSoundRadio, cfgAlarm1hTalkRadio,    S1hLabel, cfgS1hEdit,
            cfgS1hButton,    Alarm1hTestButton,    cfgAlarmRepeatCheckBox, 0};
    cfgAlarm15Panel->setTitleBox(Alarm15mCheckBox);
    cfgAlarm30Panel->setTitleBox(Alarm30mCheckBox);
    cfgAlarm1hPanel->setTitleBox(Alarm1hCheckBox);
    for (QToolButton* browse : {cfgS15Button, cfgS30Button, cfgS1hButton, cfgSMainButton})
        EditPictures::dress(browse, EditPictures::Picture::Browse);
    for (QToolButton* test : {Alarm15mTestButton, Alarm30mTestButton, Alarm1hTestButton, cfgTestButton})
        EditPictures::dress(test, EditPictures::Picture::Test);
    // "Start at login" and "Also show as desktop notification", beside the event switches.
    desktopSwitches.create(this, soundRow, showRow, {cfgSoundCheckBox, cfgShowMessageCheckBox, cfgShowMissedCheckBox});
    // The talking clock's recordings are in English, whatever language the windows speak.
    if (!Language::current().isEmpty()) {
        auto* note = new QLabel(tr("The talking clock speaks English."), this);
        note->setObjectName(u"cfgTalkLanguageNote"_s);
        note->setWordWrap(true);
        note->setContentsMargins(8, 0, 0, 0); // in line with the chime rows
        // The note goes right below the hourly chime row.
        paramLayout->insertWidget(paramLayout->indexOf(chime1hRow) + 1, note);
    }

    connectChime(m_15, &ParamPage::Alarm15mCheckBoxClick, &ParamPage::cfgAlarm15SoundRadioClick,
                 &ParamPage::cfgAlarm15TalkRadioClick, &ParamPage::Alarm15mTestButtonClick,
                 &ParamPage::cfgS15ButtonClick);
    connectChime(m_30, &ParamPage::Alarm30mCheckBoxClick, &ParamPage::cfgAlarm30SoundRadioClick,
                 &ParamPage::cfgAlarm30TalkRadioClick, &ParamPage::Alarm30mTestButtonClick,
                 &ParamPage::cfgS30ButtonClick);
    connectChime(m_1h, &ParamPage::Alarm1hCheckBoxClick, &ParamPage::cfgAlarm1hSoundRadioClick,
                 &ParamPage::cfgAlarm1hTalkRadioClick, &ParamPage::Alarm1hTestButtonClick,
                 &ParamPage::cfgS1hButtonClick);
    // The main sound is not a Chime group: its browse and test buttons are wired one by one.
    connect(cfgSMainButton, &QToolButton::clicked, this, &ParamPage::cfgSMainButtonClick);
    connect(cfgTestButton, &QToolButton::clicked, this, &ParamPage::cfgTestButtonClick);
    // toggled, not clicked, so fill's setChecked also updates the controls when the state changes.
    connect(cfgSoundCheckBox, &QCheckBox::toggled, this, &ParamPage::cfgSoundCheckBoxClick);
}

void ParamPage::connectChime(const Chime& chime, void (ParamPage::*checkClick)(), void (ParamPage::*soundClick)(),
                             void (ParamPage::*talkClick)(), void (ParamPage::*testClick)(),
                             void (ParamPage::*browseClick)())
{
    // toggled also fires for fill's setChecked, so loaded settings update the group's controls
    // too.
    connect(chime.check, &QCheckBox::toggled, this, checkClick);
    // Switching radios toggles both buttons; reacting only to the one turned on runs the slot once
    // per switch.
    connect(chime.sound, &QRadioButton::toggled, this, [this, soundClick](bool on) {
        if (on)
            (this->*soundClick)();
    });
    connect(chime.talk, &QRadioButton::toggled, this, [this, talkClick](bool on) {
        if (on)
            (this->*talkClick)();
    });
    connect(chime.test, &QToolButton::clicked, this, testClick);
    connect(chime.browse, &QToolButton::clicked, this, browseClick);
}

void ParamPage::applyRules(const Chime& chime)
{
    const bool on = chime.check->isChecked();
    // File controls need the group ticked and Sound chosen: ticked with Talk enables the radios
    // and test but not the label, edit, browse or repeat box.
    const bool file = on && chime.sound->isChecked();
    chime.sound->setEnabled(on);
    chime.talk->setEnabled(on);
    chime.test->setEnabled(on);
    chime.label->setEnabled(file);
    chime.edit->setEnabled(file);
    chime.browse->setEnabled(file);
    if (chime.repeat)
        chime.repeat->setEnabled(file);
}

void ParamPage::fill()
{
    const Settings& s = *m_s.settings;
    cfgShowMissedCheckBox->setChecked(s.ShowMissed);
    cfgAlarmRepeatCheckBox->setChecked(s.Repeat);
    cfgS15Edit->setText(s.File15);
    cfgS30Edit->setText(s.File30);
    cfgS1hEdit->setText(s.File1h);
    cfgSMainEdit->setText(s.SoundFile);

    Alarm15mCheckBox->setChecked(s.Ding15);
    Alarm30mCheckBox->setChecked(s.Ding30);
    Alarm1hCheckBox->setChecked(s.Ding1h);
    (s.Sound15 ? cfgAlarm15SoundRadio : cfgAlarm15TalkRadio)->setChecked(true);
    (s.Sound30 ? cfgAlarm30SoundRadio : cfgAlarm30TalkRadio)->setChecked(true);
    (s.Sound1h ? cfgAlarm1hSoundRadio : cfgAlarm1hTalkRadio)->setChecked(true);
    // toggled fires only on a change, so this pass also covers groups whose controls already held
    // the loaded state.
    for (const Chime* chime : {&m_15, &m_30, &m_1h})
        applyRules(*chime);

    cfgShowMessageCheckBox->setChecked(s.Show);
    cfgSoundCheckBox->setChecked(s.Sound);
    // Called directly for the same reason: an unchanged check state emits no toggled.
    cfgSoundCheckBoxClick();
    desktopSwitches.fill(s);
}

void ParamPage::takeOver()
{
    Settings& s = *m_s.settings;
    s.ShowMissed = cfgShowMissedCheckBox->isChecked();
    s.Show = cfgShowMessageCheckBox->isChecked();
    s.Sound = cfgSoundCheckBox->isChecked();
    desktopSwitches.takeOver(s);
    s.Ding15 = Alarm15mCheckBox->isChecked();
    s.Ding30 = Alarm30mCheckBox->isChecked();
    s.Ding1h = Alarm1hCheckBox->isChecked();
    // Sound15 true means the sound file; the talk radio is the only other choice, so only the
    // sound radio is read.
    s.Sound15 = cfgAlarm15SoundRadio->isChecked();
    s.Sound30 = cfgAlarm30SoundRadio->isChecked();
    s.Sound1h = cfgAlarm1hSoundRadio->isChecked();
    s.File15 = cfgS15Edit->text();
    s.File30 = cfgS30Edit->text();
    s.File1h = cfgS1hEdit->text();
    s.SoundFile = cfgSMainEdit->text();
    s.Repeat = cfgAlarmRepeatCheckBox->isChecked();
}

void ParamPage::Alarm15mCheckBoxClick()
{
    applyRules(m_15);
}

void ParamPage::Alarm30mCheckBoxClick()
{
    applyRules(m_30);
}

void ParamPage::Alarm1hCheckBoxClick()
{
    applyRules(m_1h);
}

// A radio button can only be chosen while its panel is ticked, so choosing one comes down to the panel's rules:
// Sound enables the file controls (and "&Repeat"), Talk disables them.
void ParamPage::cfgAlarm15SoundRadioClick()
{
    applyRules(m_15);
}

void ParamPage::cfgAlarm30SoundRadioClick()
{
    applyRules(m_30);
}

void ParamPage::cfgAlarm1hSoundRadioClick()
{
    applyRules(m_1h);
}

void ParamPage::cfgAlarm15TalkRadioClick()
{
    applyRules(m_15);
}

void ParamPage::cfgAlarm30TalkRadioClick()
{
    applyRules(m_30);
}

void ParamPage::cfgAlarm1hTalkRadioClick()
{
    applyRules(m_1h);
}

void ParamPage::cfgSoundCheckBoxClick()
{
    const bool on = cfgSoundCheckBox->isChecked();
    // The main sound's label, edit, browse and test buttons follow the box together.
    for (QWidget* w : {static_cast<QWidget*>(SELabel), static_cast<QWidget*>(cfgSMainEdit),
                       static_cast<QWidget*>(cfgSMainButton), static_cast<QWidget*>(cfgTestButton)})
        w->setEnabled(on);
}

void ParamPage::test(const Chime& chime)
{
    // The sound file plays once, also for the hourly chime with "&Repeat": a test need not strike eleven times.
    if (chime.sound->isChecked()) {
        if (m_s.sound)
            m_s.sound->playFile(chime.edit->text());
    } else if (m_s.chimes) {
        // Without a chimes object, a talk test does nothing; with one it says kTestHour and the
        // group's minute.
        m_s.chimes->SayTime(kTestHour, chime.minute);
    }
}

void ParamPage::Alarm15mTestButtonClick()
{
    test(m_15);
}

void ParamPage::Alarm30mTestButtonClick()
{
    test(m_30);
}

void ParamPage::Alarm1hTestButtonClick()
{
    test(m_1h);
}

void ParamPage::cfgTestButtonClick()
{
    // Without a sound player the test does nothing.
    if (m_s.sound)
        m_s.sound->playFile(cfgSMainEdit->text());
}

void ParamPage::browse(QLineEdit* edit)
{
    // The dialog starts in the folder of the file the edit already names.
    m_wavDialog.startFrom(edit->text());
    if (const std::optional<QString> chosen = m_wavDialog.run(this))
        edit->setText(*chosen);
}

void ParamPage::cfgS15ButtonClick()
{
    browse(cfgS15Edit);
}

void ParamPage::cfgS30ButtonClick()
{
    browse(cfgS30Edit);
}

void ParamPage::cfgS1hButtonClick()
{
    browse(cfgS1hEdit);
}

void ParamPage::cfgSMainButtonClick()
{
    browse(cfgSMainEdit);
}
