#include "edit/param_page.h"

#include "settings/settings.h"
#include "chimes/chimes.h"
#include "edit/check_frame.h"
#include "edit/open_file_dialog.h"
#include "edit/page_style.h"
#include "engine/ui/sound_player.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The classic size of a chime panel; it grows where the user's fonts need more room.
constexpr QSize kPanelSize{465, 65};
// Panels and rows stand this far in from the headings above them.
constexpr int kIndent = 8;
// What the talk tests say: ten o'clock and a quarter, half past, or the full hour.
constexpr int kTestHour = 10;
} // namespace

ParamPage::ParamPage(const PropertiesServices& services, OpenFileDialog& wavDialog, QWidget* parent)
    : QWidget(parent), m_s(services), m_wavDialog(wavDialog)
{
    setObjectName(u"cfgParamSheet"_s);

    cfgAlarm15Panel =
        buildChime(m_15, u"15"_s, u"At 1&5 and 45 minutes"_s, u"&Sound"_s, u"&Talk"_s, u"Sound &file"_s, false);
    cfgAlarm15Panel->setObjectName(u"cfgAlarm15Panel"_s);
    m_15.check->setObjectName(u"Alarm15mCheckBox"_s);
    m_15.test->setObjectName(u"Alarm15mTestButton"_s);
    m_15.minute = 15;
    cfgAlarm30Panel = buildChime(m_30, u"30"_s, u"At &30 minutes"_s, u"S&ound"_s, u"T&alk"_s, u"Sound f&ile"_s, false);
    cfgAlarm30Panel->setObjectName(u"cfgAlarm30Panel"_s);
    m_30.check->setObjectName(u"Alarm30mCheckBox"_s);
    m_30.test->setObjectName(u"Alarm30mTestButton"_s);
    m_30.minute = 30;
    cfgAlarm1hPanel = buildChime(m_1h, u"1h"_s, u"&Hourly"_s, u"So&und"_s, u"Tal&k"_s, u"Sound fi&le"_s, true);
    cfgAlarm1hPanel->setObjectName(u"cfgAlarm1hPanel"_s);
    m_1h.check->setObjectName(u"Alarm1hCheckBox"_s);
    m_1h.test->setObjectName(u"Alarm1hTestButton"_s);
    m_1h.repeat->setObjectName(u"cfgAlarmRepeatCheckBox"_s);
    m_1h.minute = 0;

    Alarm15mCheckBox = m_15.check;
    cfgAlarm15SoundRadio = m_15.sound;
    cfgAlarm15TalkRadio = m_15.talk;
    S15Label = m_15.label;
    cfgS15Edit = m_15.edit;
    cfgS15Button = m_15.browse;
    Alarm15mTestButton = m_15.test;
    Alarm30mCheckBox = m_30.check;
    cfgAlarm30SoundRadio = m_30.sound;
    cfgAlarm30TalkRadio = m_30.talk;
    S30Label = m_30.label;
    cfgS30Edit = m_30.edit;
    cfgS30Button = m_30.browse;
    Alarm30mTestButton = m_30.test;
    Alarm1hCheckBox = m_1h.check;
    cfgAlarm1hSoundRadio = m_1h.sound;
    cfgAlarm1hTalkRadio = m_1h.talk;
    cfgAlarmRepeatCheckBox = m_1h.repeat;
    S1hLabel = m_1h.label;
    cfgS1hEdit = m_1h.edit;
    cfgS1hButton = m_1h.browse;
    Alarm1hTestButton = m_1h.test;

    // The sound and notification of events.
    cfgSMainEdit = new QLineEdit(this);
    cfgSMainEdit->setObjectName(u"cfgSMainEdit"_s);
    SELabel = PageStyle::buddyLabel(u"&Default sound file"_s, cfgSMainEdit, this, u"SELabel"_s);
    cfgSMainButton = PageStyle::pictureButton(EditPictures::Picture::Browse, u"Browse"_s, u"cfgSMainButton"_s, this);
    cfgTestButton = PageStyle::pictureButton(EditPictures::Picture::Test, u"Test"_s, u"cfgTestButton"_s, this);
    cfgSoundCheckBox = new QCheckBox(u"Sou&nd"_s, this);
    cfgSoundCheckBox->setObjectName(u"cfgSoundCheckBox"_s);
    cfgShowMessageCheckBox = new QCheckBox(u"Show notifi&cations"_s, this);
    cfgShowMessageCheckBox->setObjectName(u"cfgShowMessageCheckBox"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(PageStyle::heading(u"Alarms"_s, this, u"cfgAlarmsHeading"_s));
    for (CheckFrame* panel : {cfgAlarm15Panel, cfgAlarm30Panel, cfgAlarm1hPanel}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(kIndent, 0, 0, 0);
        row->addWidget(panel, 1);
        layout->addLayout(row);
    }
    layout->addSpacing(6);
    layout->addWidget(PageStyle::heading(u"Events"_s, this, u"cfgEventsHeading"_s));
    auto* mainSound = new QHBoxLayout;
    mainSound->setContentsMargins(kIndent, 0, 0, 0);
    mainSound->setSpacing(2);
    mainSound->addWidget(SELabel);
    mainSound->addSpacing(4);
    mainSound->addWidget(cfgSMainEdit, 1);
    mainSound->addWidget(cfgSMainButton);
    mainSound->addWidget(cfgTestButton);
    layout->addLayout(mainSound);
    for (QCheckBox* box : {cfgSoundCheckBox, cfgShowMessageCheckBox}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(kIndent, 0, 0, 0);
        row->addWidget(box);
        row->addStretch(1);
        layout->addLayout(row);
    }
    layout->addStretch(1);

    // Tab order: each panel from its check box to its file edit, then the event sound and the two boxes.
    const QList<QWidget*> chain = {
        Alarm15mCheckBox,       cfgAlarm15SoundRadio, cfgAlarm15TalkRadio, cfgS15Edit,
        Alarm30mCheckBox,       cfgAlarm30SoundRadio, cfgAlarm30TalkRadio, cfgS30Edit,
        Alarm1hCheckBox,        cfgAlarm1hSoundRadio, cfgAlarm1hTalkRadio, cfgS1hEdit,
        cfgAlarmRepeatCheckBox, cfgSMainEdit,         cfgSoundCheckBox,    cfgShowMessageCheckBox};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connectChime(m_15, &ParamPage::Alarm15mCheckBoxClick, &ParamPage::cfgAlarm15SoundRadioClick,
                 &ParamPage::cfgAlarm15TalkRadioClick, &ParamPage::Alarm15mTestButtonClick,
                 &ParamPage::cfgS15ButtonClick);
    connectChime(m_30, &ParamPage::Alarm30mCheckBoxClick, &ParamPage::cfgAlarm30SoundRadioClick,
                 &ParamPage::cfgAlarm30TalkRadioClick, &ParamPage::Alarm30mTestButtonClick,
                 &ParamPage::cfgS30ButtonClick);
    connectChime(m_1h, &ParamPage::Alarm1hCheckBoxClick, &ParamPage::cfgAlarm1hSoundRadioClick,
                 &ParamPage::cfgAlarm1hTalkRadioClick, &ParamPage::Alarm1hTestButtonClick,
                 &ParamPage::cfgS1hButtonClick);
    connect(cfgSMainButton, &QToolButton::clicked, this, &ParamPage::cfgSMainButtonClick);
    connect(cfgTestButton, &QToolButton::clicked, this, &ParamPage::cfgTestButtonClick);
    connect(cfgSoundCheckBox, &QCheckBox::toggled, this, &ParamPage::cfgSoundCheckBoxClick);
}

CheckFrame* ParamPage::buildChime(Chime& chime, const QString& key, const QString& title, const QString& soundCaption,
                                  const QString& talkCaption, const QString& fileCaption, bool withRepeat)
{
    chime.check = new QCheckBox(title);
    auto* panel = new CheckFrame(chime.check, this);
    // The two radio buttons of a panel are one choice; each panel has its own.
    chime.sound = new QRadioButton(soundCaption, panel);
    chime.sound->setObjectName(u"cfgAlarm"_s + key + u"SoundRadio"_s);
    chime.talk = new QRadioButton(talkCaption, panel);
    chime.talk->setObjectName(u"cfgAlarm"_s + key + u"TalkRadio"_s);
    chime.edit = new QLineEdit(panel);
    chime.edit->setObjectName(u"cfgS"_s + key + u"Edit"_s);
    chime.label = PageStyle::buddyLabel(fileCaption, chime.edit, panel, u"S"_s + key + u"Label"_s);
    chime.browse =
        PageStyle::pictureButton(EditPictures::Picture::Browse, u"Browse"_s, u"cfgS"_s + key + u"Button"_s, panel);
    chime.test = PageStyle::pictureButton(EditPictures::Picture::Test, u"Test"_s, {}, panel);
    chime.repeat = withRepeat ? new QCheckBox(u"&Repeat"_s, panel) : nullptr;

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    grid->addWidget(chime.sound, 0, 0);
    grid->addWidget(chime.talk, 1, 0);
    grid->setColumnMinimumWidth(1, 16);
    grid->addWidget(chime.label, 0, 2);
    grid->setColumnMinimumWidth(3, 4);
    grid->addWidget(chime.edit, 0, 4);
    grid->addWidget(chime.browse, 0, 5);
    grid->addWidget(chime.test, 0, 6);
    if (chime.repeat)
        grid->addWidget(chime.repeat, 1, 4);
    grid->setColumnStretch(4, 1);
    panel->setMinimumSize(kPanelSize.expandedTo(panel->minimumSizeHint()));
    return panel;
}

void ParamPage::connectChime(const Chime& chime, void (ParamPage::*checkClick)(), void (ParamPage::*soundClick)(),
                             void (ParamPage::*talkClick)(), void (ParamPage::*testClick)(),
                             void (ParamPage::*browseClick)())
{
    connect(chime.check, &QCheckBox::toggled, this, checkClick);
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
    for (const Chime* chime : {&m_15, &m_30, &m_1h})
        applyRules(*chime);

    cfgShowMessageCheckBox->setChecked(s.Show);
    cfgSoundCheckBox->setChecked(s.Sound);
    cfgSoundCheckBoxClick();
}

void ParamPage::takeOver()
{
    Settings& s = *m_s.settings;
    s.Show = cfgShowMessageCheckBox->isChecked();
    s.Sound = cfgSoundCheckBox->isChecked();
    s.Ding15 = Alarm15mCheckBox->isChecked();
    s.Ding30 = Alarm30mCheckBox->isChecked();
    s.Ding1h = Alarm1hCheckBox->isChecked();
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
    if (m_s.sound)
        m_s.sound->playFile(cfgSMainEdit->text());
}

void ParamPage::browse(QLineEdit* edit)
{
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
