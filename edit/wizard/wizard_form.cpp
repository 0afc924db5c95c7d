// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/wizard/wizard_form.h"

#include "desk/desk_style.h"
#include "edit/edit_pictures.h"
#include "edit/next_occurrences.h"
#include "edit/page_style.h"
#include "engine/event_record.h"
#include "engine/time_text.h"
#include "help/help_viewer.h"
#include "platform/clock.h"
#include "resources/artwork.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
using W = TnudWizForm;
// What Next leads to from each page: the same page whatever the type, or the type's own page.
constexpr int kByType = -2;
constexpr std::array<int, W::kPageCount> kFollows = {W::NamePage, W::TypePage, kByType,     W::WhenPage,
                                                     W::WhenPage, W::WhenPage, W::WhenPage, W::WhenPage,
                                                     W::WhenPage, W::RecPage,  -1};
// Each event type's own page, by type number; Time synchronization has none.
constexpr std::array<int, 8> kOwnPage = {W::CSPage, W::LaunchPage, W::ShutPage, W::CSPage, W::StartupPage,
                                         -1,        W::MMPage,     W::URLPage};
} // namespace

TnudWizForm::TnudWizForm(const Clock& clock, QWidget* parent)
    : QWizard(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), PathOpenDialog(tr("All files (*)")),
      WAVOpenDialog(tr("Sound files (*.wav)"), u"wav"_s, OpenFileDialog::UsualFolder::Music), m_clock(clock)
{
    setupUi(this);
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    setPixmap(QWizard::WatermarkPixmap, Artwork::wizardPicture(devicePixelRatio()));

    setButtonLayout({HelpButton, Stretch, BackButton, NextButton, FinishButton, CancelButton});
    setButtonText(HelpButton, tr("Help"));
    setButtonText(BackButton, tr("< Back"));
    setButtonText(NextButton, tr("Next >"));
    setButtonText(FinishButton, tr("Finish"));
    setButtonText(CancelButton, tr("Cancel"));
    const auto named = [this](WizardButton which, const QString& name) {
        auto* pushButton = qobject_cast<QPushButton*>(button(which));
        pushButton->setObjectName(name);
        return pushButton;
    };
    wizHelpButton = named(HelpButton, u"wizHelpButton"_s);
    wizBackButton = named(BackButton, u"wizBackButton"_s);
    wizNextButton = named(NextButton, u"wizNextButton"_s);
    named(FinishButton, u"wizFinishButton"_s);
    wizCalncelButton = named(CancelButton, u"wizCalncelButton"_s);
    // Enter goes on (Next, or Finish); the other buttons answer the space bar only.
    for (QPushButton* b : {wizHelpButton, wizBackButton, wizCalncelButton})
        b->setAutoDefault(false);

    wizPanels = {wizWelcomePanel, wizNamePanel,    wizTypePanel, wizShutPanel, wizLaunchPanel, wizMMPanel,
                 wizURLPanel,     wizStartupPanel, wizCSPanel,   wizWhenPanel, wizRecPanel};
    wizCaptions = {wizWelcomeCaption, wizNameCaption,    wizTypeCaption, wizShutCaption, wizLaunchCaption, wizMMCaption,
                   wizURLCaption,     wizStartupCaption, wizCSCaption,   wizWhenCaption, wizRecCaption};

    wizTypeCombo->addItems(PageStyle::typeItems());
    wizShutTypeCombo->addItems(PageStyle::shutTypeItems());
    for (QDateEdit* picker : {wizDatePicker, FinDatePicker})
        picker->setDisplayFormat(shortDateFormat());
    for (QTimeEdit* picker : {wizTimePicker, IBTimePicker, IETimePicker})
        picker->setDisplayFormat(longTimeFormat());
    for (QToolButton* browse : {cfgS15Button, cfgCSButton})
        EditPictures::dress(browse, EditPictures::Picture::Browse);
    cfgstupPanel->setTitleBox(IntervalCheckBox);
    NextOccurrences::fitHeight(*wizNextList);
    PageStyle::showPercent(*wizVolumeSlider, *wizVolumeValue);

    // Initial values.
    const LocalTime now = clock.now();
    wizTypeCombo->setCurrentIndex(EvNotification);
    wizShutTypeCombo->setCurrentIndex(ShutShutdown);
    wizDatePicker->setDate(now.date);
    FinDatePicker->setDate(now.date);
    // Whole seconds: the field shows no more, and what it shows is what is stored.
    wizTimePicker->setTime(QTime::fromMSecsSinceStartOfDay(now.msecs - now.msecs % 1000));
    IBTimePicker->setTime(QTime(18, 19, 56));
    IETimePicker->setTime(QTime(18, 20, 1));
    wizRecCheckBoxClick();
    IntervalCheckBoxClick();

    connect(this, &QWizard::currentIdChanged, this, &TnudWizForm::pageShown);
    connect(this, &QWizard::helpRequested, this, &TnudWizForm::wizHelpButtonClick);
    connect(wizRecCheckBox, &QCheckBox::toggled, this, &TnudWizForm::wizRecCheckBoxClick);
    connect(UseFinDateCheckBox, &QCheckBox::toggled, this, &TnudWizForm::UseFinDateCheckBoxClick);
    connect(IntervalCheckBox, &QCheckBox::toggled, this, &TnudWizForm::IntervalCheckBoxClick);
    connect(IETimePicker, &QTimeEdit::timeChanged, this, &TnudWizForm::IETimePickerChange);
    connect(cfgS15Button, &QToolButton::clicked, this, &TnudWizForm::cfgS15ButtonClick);
    connect(cfgCSButton, &QToolButton::clicked, this, &TnudWizForm::cfgCSButtonClick);
    // The next five follow every field that moves them.
    for (QSpinBox* count : {wizRecMonthsEdit, wizRecDaysEdit, wizRecHoursEdit, wizRecMinutesEdit})
        connect(count, &QSpinBox::valueChanged, this, &TnudWizForm::fillNextList);
    for (QCheckBox* box : {wizRecCheckBox, UseFinDateCheckBox})
        connect(box, &QCheckBox::toggled, this, &TnudWizForm::fillNextList);
    for (QDateEdit* picker : {wizDatePicker, FinDatePicker})
        connect(picker, &QDateEdit::dateChanged, this, &TnudWizForm::fillNextList);
    connect(wizTimePicker, &QTimeEdit::timeChanged, this, &TnudWizForm::fillNextList);
}

void TnudWizForm::fillNextList()
{
    EventRecord record;
    writeEvent(record);
    NextOccurrences::fill(*wizNextList, record, m_clock.now());
}

int TnudWizForm::ownPage(int type)
{
    return type >= 0 && type < int(kOwnPage.size()) ? kOwnPage[type] : -1;
}

int TnudWizForm::nextPage(int page, int type)
{
    if (page < 0 || page >= kPageCount)
        return -1;
    if (kFollows[page] != kByType)
        return kFollows[page];
    const int own = ownPage(type);
    return own >= 0 ? own : WhenPage;
}

int TnudWizForm::nextId() const
{
    return nextPage(currentId(), wizTypeCombo->currentIndex());
}

void TnudWizForm::initializePage(int id)
{
    QWizard::initializePage(id);
    // Every arrival by Next: a startup message is shown on its day, whatever the time.
    if (id == WhenPage)
        wizTimePicker->setEnabled(wizTypeCombo->currentIndex() != EvStartupMessage);
    // "Now" has moved on since the fields were last touched.
    if (id == RecPage)
        fillNextList();
    // Only a notification has a line in the window that its sound can wait on.
    if (id == CSPage) {
        const bool repeats = wizTypeCombo->currentIndex() == EvNotification;
        for (QWidget* w : {static_cast<QWidget*>(wizRepeatLabel), static_cast<QWidget*>(wizRepeatEdit),
                           static_cast<QWidget*>(wizRepeatUnit)})
            w->setEnabled(repeats);
    }
}

void TnudWizForm::pageShown(int id)
{
    wizPage = id;
    wizNextButton = qobject_cast<QPushButton*>(button(id == RecPage ? FinishButton : NextButton));
    // Typing goes into the page's first field at once, by Next and by Back alike; a page without one (the
    // welcome page) leaves the focus on Next.
    // The last page's first field is the switch of its frame, which the focus chain keeps with the frame's title.
    if (QWidget* field = id == RecPage ? wizRecCheckBox : firstField(page(id)))
        field->setFocus(Qt::TabFocusReason);
}

QWidget* TnudWizForm::firstField(QWidget* page)
{
    if (!page)
        return nullptr;
    // The window's Tab order, not the page's place in it: the form's order puts a field ahead of the page's other
    // controls (a sound's edit before its Browse button) wherever the page itself stands in the chain.
    QWidget* const start = page->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void TnudWizForm::wizHelpButtonClick()
{
    if (HelpViewer* help = HelpViewer::current())
        help->showContext(HelpViewer::Wizard);
}

void TnudWizForm::wizRecCheckBoxClick()
{
    const bool on = wizRecCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{wizRecMonthsEdit, wizRecDaysEdit, wizRecHoursEdit,
                                                      wizRecMinutesEdit, wizRecMonthsLabel, wizRecDaysLabel,
                                                      wizRecHoursLabel, wizRecMinutesLabel, UseFinDateCheckBox})
        w->setEnabled(on);
    FinDatePicker->setEnabled(on && UseFinDateCheckBox->isChecked());
}

void TnudWizForm::UseFinDateCheckBoxClick()
{
    FinDatePicker->setEnabled(UseFinDateCheckBox->isChecked());
}

void TnudWizForm::IntervalCheckBoxClick()
{
    // The labels grey with their fields, so a switched-off window reads as off.
    const bool on = IntervalCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{IBTimeLabel, IBTimePicker, IETimeLabel, IETimePicker})
        w->setEnabled(on);
}

void TnudWizForm::IETimePickerChange()
{
    // An end before the begin becomes the begin; a begin moved past the end is left as chosen.
    if (IETimePicker->time() < IBTimePicker->time())
        IETimePicker->setTime(IBTimePicker->time());
}

void TnudWizForm::cfgS15ButtonClick()
{
    PathOpenDialog.startFrom(wizPathEdit->text()); // every browse starts afresh
    if (const std::optional<QString> path = PathOpenDialog.run(this))
        wizPathEdit->setText(*path);
}

void TnudWizForm::cfgCSButtonClick()
{
    WAVOpenDialog.startFrom(wizCSEdit->text());
    if (const std::optional<QString> path = WAVOpenDialog.run(this))
        wizCSEdit->setText(*path);
}

void TnudWizForm::writeEvent(EventRecord& record) const
{
    const int type = wizTypeCombo->currentIndex();
    record.setText(EvField::EvName, wizNameEdit->text());
    record.setFlag(EvField::EvInactive, wizInactiveCheckBox->isChecked());
    record.setFlag(EvField::EvDelete, wizDeleteCheckBox->isChecked());
    record.setNumber(EvField::EvType, type);
    record.setNumber(EvField::EvShutType, wizShutTypeCombo->currentIndex());
    record.setText(EvField::EvPath, wizPathEdit->text());
    record.setText(EvField::EvParam, wizParamEdit->text());
    record.setText(EvField::EvURL, wizURLEdit->text());
    record.setDate(EvField::EvDate, wizDatePicker->date());
    record.setTime(EvField::EvTime, wizTimePicker->time().msecsSinceStartOfDay());
    record.setFlag(EvField::EvInterval, IntervalCheckBox->isChecked());
    record.setTime(EvField::EvIntBTime, IBTimePicker->time().msecsSinceStartOfDay());
    record.setTime(EvField::EvIntETime, IETimePicker->time().msecsSinceStartOfDay());
    // Only the two types that play a sound keep a custom one.
    const bool sounds = type == EvNotification || type == EvCheckMail;
    record.setText(EvField::EvCS, sounds ? wizCSEdit->text() : QString());
    // Full volume stays empty, as an event made before events had a volume of their own reads.
    if (sounds && wizVolumeSlider->value() < EventFields::kFullVolume)
        record.setNumber(EvField::EvVolume, wizVolumeSlider->value());
    if (type == EvNotification && wizRepeatEdit->value() > 0)
        record.setNumber(EvField::EvRepeatMin, wizRepeatEdit->value());
    record.setFlag(EvField::EvRec, wizRecCheckBox->isChecked());
    record.setNumber(EvField::EvRecMonths, wizRecMonthsEdit->value());
    record.setNumber(EvField::EvRecDays, wizRecDaysEdit->value());
    record.setNumber(EvField::EvRecHours, wizRecHoursEdit->value());
    record.setNumber(EvField::EvRecMinutes, wizRecMinutesEdit->value());
    record.setText(EvField::EvMMBody, wizMMBodyEdit->toPlainText());
    record.setText(EvField::EvMMAddress, wizMMAddressEdit->text());
    record.setText(EvField::EvMMSubj, wizMMSubjEdit->text());
    record.setDate(EvField::EvRecFinDate, FinDatePicker->date());
    record.setFlag(EvField::EVRecUseFinDate, UseFinDateCheckBox->isChecked());
    // Left empty at its default, as an event made before the rule existed reads.
    if (wizLateEdit->value() > 0)
        record.setNumber(EvField::EvLate, wizLateEdit->value());
    if (wizWakeCheckBox->isChecked())
        record.setFlag(EvField::EvWake, true);
}

void TnudWizForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not cancel the wizard: only Cancel and the window's close command do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QWizard::keyPressEvent(event);
}

void TnudWizForm::showEvent(QShowEvent* event)
{
    QWizard::showEvent(event);
    DeskStyle::centreOnScreen(*this);
}
