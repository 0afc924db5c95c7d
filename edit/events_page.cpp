// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The "Events" page of the Properties dialog: the event list, and the controls of the current event filled and
// enabled as the event is shown (what the user changes there is taken over in events_page_edits.cpp).
#include "edit/properties_dialog.h"

#include "settings/settings.h"
#include "edit/calendar_file_buttons.h"
#include "edit/edit_pictures.h"
#include "edit/ev_grid_model.h"
#include "edit/field_binder.h"
#include "edit/host_choice.h"
#include "edit/wake_box.h"
#include "edit/page_style.h"
#include "edit/pickers.h"
#include "engine/event_engine.h"
#include "engine/event_table.h"
#include "engine/time_text.h"
#include "platform/clock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The classic widths of the date and time columns of the event list.
constexpr int kDesignDateWidth = 50;
constexpr int kDesignTimeWidth = 50;

using PageStyle::shutTypeItems;
using PageStyle::typeItems;
} // namespace

TcfgForm::TypeRow TcfgForm::typeRow(int eventType)
{
    switch (eventType) {
    case EvLaunch:
        return {AppPanel, true, false};
    case EvShutdown:
        return {ShutPanel, true, false};
    case EvCheckMail:
        return {NonePanel, true, true};
    case EvStartupMessage:
        return {StartupPanel, false, true};
    case EvTimeSync:
        return {NonePanel, true, false};
    case EvMailMessage:
        return {MMPanel, true, false};
    case EvOpenUrl:
        return {URLPanel, true, false};
    case EvNotification:
    default:
        return {NonePanel, true, true};
    }
}

void TcfgForm::buildEventsPage()
{
    m_binder = new FieldBinder(*m_s.table, this);

    cfgTypeCombo->addItems(typeItems());
    cfgTypeCombo->setMaxVisibleItems(static_cast<int>(typeItems().size()));
    cfgShutTypeCombo->addItems(shutTypeItems());
    cfgDatePicker->setDisplayFormat(shortDateFormat());
    for (QTimeEdit* picker : {cfgTimePicker, IBTimePicker, IETimePicker})
        picker->setDisplayFormat(longTimeFormat());
    for (QToolButton* browse : {cfgCSButton, cfgPathButton})
        EditPictures::dress(browse, EditPictures::Picture::Browse);
    EditPictures::dress(cfgCSTestButton, EditPictures::Picture::Test);
    cfgAddButton->setIcon(EditPictures::icon(EditPictures::Picture::Add));
    cfgRemoveButton->setIcon(EditPictures::icon(EditPictures::Picture::Remove));
    cfgstupPanel->setTitleBox(IntervalCheckBox);
    setIntervalFieldsEnabled(false);

    // The event list stands in the place the form keeps for it.
    EvGrid = new EvGridView(*m_s.table, EvGridSlot);
    EvGrid->setObjectName(u"EvGrid"_s);
    EvGrid->setAccessibleName(tr("Events"));
    EvGridSlot->layout()->addWidget(EvGrid);
    EvGrid->titleRow()->setMarkerSource([this](int column) { return EvGridGetBtnParams(column); });
    EvGrid->installEventFilter(this);
    HostChoice::attach(cfgHostCombo, *m_s.table, *m_s.settings);
    CalendarFileButtons::connect(m_s, cfgEventsSheet, cfgExportButton, cfgImportButton);
    // Tab walks the left column top to bottom, then the list and its buttons beside it, then the panel below.
    setTabOrder(cfgRepeatEdit, EvGrid);

    m_binder->bind(cfgEvEdit, EvField::EvName);
    m_binder->bind(cfgInactiveCheckBox, EvField::EvInactive);
    m_binder->bind(cfgDelCheckBox, EvField::EvDelete);
    m_binder->bind(cfgRecDBCheckBox, EvField::EvRec);
    m_binder->bind(cfgCSEdit, EvField::EvCS);
    m_binder->bind(cfgPathEdit, EvField::EvPath);
    m_binder->bind(cfgParamEdit, EvField::EvParam);
    m_binder->bind(MMAddressEdit, EvField::EvMMAddress);
    m_binder->bind(MMSubjEdit, EvField::EvMMSubj);
    m_binder->bind(MMBodyDBMemo, EvField::EvMMBody);
    m_binder->bind(cfgURLEdit, EvField::EvURL);
    m_binder->bind(cfgLateEdit, EvField::EvLate);
    m_binder->bind(cfgVolumeSlider, EvField::EvVolume, EventFields::kFullVolume);
    m_binder->bind(cfgRepeatEdit, EvField::EvRepeatMin);
    PageStyle::showPercent(*cfgVolumeSlider, *cfgVolumeValue);
    m_binder->bind(cfgWakeCheckBox, EvField::EvWake);
    WakeBox::attach(cfgWakeCheckBox, m_s.wakeTimers);

    connectEventsPage();
}

void TcfgForm::connectEventsPage()
{
    EvTable& table = *m_s.table;
    // The data-aware controls and the grid follow every move by themselves; the rest of the page is refreshed
    // while the dialog is open.
    connect(&table, &EvTable::afterScroll, m_binder, &FieldBinder::load);
    connect(&table, &EvTable::afterScroll, this, &TcfgForm::EvTableAfterScroll);
    if (m_s.engine)
        connect(m_s.engine, &EventEngine::eventDeleted, this, &TcfgForm::engineDeletedEvent);
    connect(m_binder, &FieldBinder::edited, this, &TcfgForm::currentEdited);

    connect(cfgAddButton, &QPushButton::clicked, this, &TcfgForm::cfgAddButtonClick);
    connect(cfgRemoveButton, &QPushButton::clicked, this, &TcfgForm::cfgRemoveButtonClick);
    connect(cfgTypeCombo, &QComboBox::activated, this, &TcfgForm::cfgTypeComboChange);
    connect(cfgShutTypeCombo, &QComboBox::activated, this, &TcfgForm::cfgShutTypeComboChange);
    connect(cfgDatePicker, &QDateEdit::dateChanged, this, &TcfgForm::cfgDatePickerChange);
    cfgDatePicker->calendarWidget()->window()->installEventFilter(this);
    connect(cfgTimePicker, &QTimeEdit::timeChanged, this, &TcfgForm::cfgTimePickerChange);
    connect(IntervalCheckBox, &QCheckBox::clicked, this, &TcfgForm::IntervalCheckBoxClick);
    connect(IBTimePicker, &QTimeEdit::timeChanged, this, &TcfgForm::IBTimePickerChange);
    connect(IETimePicker, &QTimeEdit::timeChanged, this, &TcfgForm::IETimePickerChange);
    connect(cfgRecDBCheckBox, &QCheckBox::toggled, this, &TcfgForm::cfgRecDBCheckBoxClick);
    connect(cfgCSButton, &QToolButton::clicked, this, &TcfgForm::cfgCSButtonClick);
    connect(cfgCSTestButton, &QToolButton::clicked, this, &TcfgForm::cfgCSTestButtonClick);
    connect(cfgPathButton, &QToolButton::clicked, this, &TcfgForm::cfgPathButtonClick);
    connect(ScheduleButton, &QPushButton::clicked, this, &TcfgForm::ScheduleButtonClick);
    connect(EvGrid->titleRow(), &QHeaderView::sectionClicked, this, &TcfgForm::EvGridTitleBtnClick);

    m_wheelGuarded = {cfgTypeCombo, cfgShutTypeCombo, cfgDatePicker, cfgTimePicker, IBTimePicker, IETimePicker};
    for (QWidget* control : std::as_const(m_wheelGuarded)) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
    }
}

void TcfgForm::sizeGridColumns()
{
    // The date and time columns are as wide as their classic widths, or as their texts need; the name column
    // takes the rest, so that the columns fill the grid.
    const QFontMetrics metrics = EvGrid->fontMetrics();
    const int padding = 2 * EvGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, EvGrid) + 8;
    const QString sampleDate = QLocale::system().toString(QDate(2000, 12, 28), QLocale::ShortFormat);
    const QString sampleTime = longTimeText((23 * 3600 + 58 * 60 + 58) * 1000);
    EvGridHeader* header = EvGrid->titleRow();
    const int dateWidth = std::max({kDesignDateWidth, metrics.horizontalAdvance(sampleDate) + padding,
                                    header->titleWidth(EvGridModel::DateColumn)});
    const int timeWidth = std::max({kDesignTimeWidth, metrics.horizontalAdvance(sampleTime) + padding,
                                    header->titleWidth(EvGridModel::TimeColumn)});
    EvGrid->setColumnWidth(EvGridModel::DateColumn, dateWidth);
    EvGrid->setColumnWidth(EvGridModel::TimeColumn, timeWidth);
    EvGrid->setColumnWidth(EvGridModel::NameColumn,
                           std::max(40, EvGrid->width() - dateWidth - timeWidth - m_s.scrollBarWidth - 7));
}

void TcfgForm::fillEventsPage()
{
    cfgTypeCombo->setCurrentIndex(0);
    cfgShutTypeCombo->setCurrentIndex(0);
    // With no event to show, the pickers show today rather than an arbitrary day.
    if (m_s.clock) {
        const QSignalBlocker quiet(cfgDatePicker);
        cfgDatePicker->setDate(m_s.clock->today());
    }
    m_binder->load();
    if (m_s.table->isEmpty()) {
        enterNoEventsState();
        return;
    }
    cfgRecDBCheckBox->setEnabled(true);
    cfgTypeCombo->setEnabled(true);
    showCurrentEvent();
}

void TcfgForm::EvTableAfterScroll()
{
    const bool open = !m_s.propertiesOpen || *m_s.propertiesOpen;
    if (!open || m_s.table->isEmpty())
        return;
    showCurrentEvent();
}

void TcfgForm::engineDeletedEvent()
{
    if (m_s.propertiesOpen && !*m_s.propertiesOpen)
        return;
    if (m_s.table->isEmpty())
        enterNoEventsState();
    else
        showCurrentEvent();
}

namespace {
// A date or time field that shows nothing (its special text at its minimum), or shows its value again.
void showBlank(QDateTimeEdit* field, bool blank)
{
    const QSignalBlocker quiet(field);
    field->setSpecialValueText(blank ? u" "_s : QString());
    if (blank)
        field->setDateTime(field->minimumDateTime());
}
} // namespace

void TcfgForm::showCurrentEvent()
{
    const EventRecord& record = m_s.table->current();
    const int type = std::clamp(record.number(EvField::EvType), 0, static_cast<int>(typeItems().size()) - 1);
    const TypeRow row = typeRow(type);
    // Showing the event is not editing it: the pickers' change handlers stay quiet meanwhile.
    const QSignalBlocker quietDate(cfgDatePicker);
    const QSignalBlocker quietTime(cfgTimePicker);
    const QSignalBlocker quietBegin(IBTimePicker);
    const QSignalBlocker quietEnd(IETimePicker);
    showBlank(cfgDatePicker, false);
    showBlank(cfgTimePicker, false);
    cfgTypeCombo->setCurrentIndex(type);
    if (cfgDatePicker->date() != record.date(EvField::EvDate))
        cfgDatePicker->setDate(record.date(EvField::EvDate));
    const QTime time = QTime::fromMSecsSinceStartOfDay(record.time(EvField::EvTime));
    if (cfgTimePicker->time() != time)
        cfgTimePicker->setTime(time);
    setCustomSoundEnabled(row.customSound);
    ScheduleButton->setEnabled(record.flag(EvField::EvRec));
    bringToFront(row.panel);
    if (type == EvShutdown)
        cfgShutTypeCombo->setCurrentIndex(std::clamp(record.number(EvField::EvShutType), 0, 3));
    if (type == EvStartupMessage) {
        const bool interval = record.flag(EvField::EvInterval);
        IntervalCheckBox->setChecked(interval);
        IBTimePicker->setTime(QTime::fromMSecsSinceStartOfDay(record.time(EvField::EvIntBTime)));
        IETimePicker->setTime(QTime::fromMSecsSinceStartOfDay(record.time(EvField::EvIntETime)));
        setIntervalFieldsEnabled(interval);
    }
    cfgTimePicker->setEnabled(type != EvStartupMessage);
}

void TcfgForm::setIntervalFieldsEnabled(bool on)
{
    // The labels grey with their fields, so a switched-off window reads as off.
    for (QWidget* w : {static_cast<QWidget*>(IBLabel), static_cast<QWidget*>(IBTimePicker),
                       static_cast<QWidget*>(IELabel), static_cast<QWidget*>(IETimePicker)})
        w->setEnabled(on);
}

void TcfgForm::bringToFront(Panel panel)
{
    for (int i = 0; i < PanelCount; ++i)
        cfgParamPanels->widget(i)->setEnabled(i == panel);
    cfgParamPanels->setCurrentIndex(panel);
}

TcfgForm::Panel TcfgForm::panelInFront() const
{
    return static_cast<Panel>(cfgParamPanels->currentIndex());
}

void TcfgForm::setCustomSoundEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(cfgCSEdit), static_cast<QWidget*>(cfgCSButton),
                       static_cast<QWidget*>(cfgCSTestButton), static_cast<QWidget*>(cfgVolumeLabel),
                       static_cast<QWidget*>(cfgVolumeSlider), static_cast<QWidget*>(cfgVolumeValue)})
        w->setEnabled(enabled);
    // Only a notification has a line in the window that its sound can wait on.
    const bool repeats = enabled && cfgTypeCombo->currentIndex() == EvNotification;
    for (QWidget* w : {static_cast<QWidget*>(cfgRepeatLabel), static_cast<QWidget*>(cfgRepeatEdit),
                       static_cast<QWidget*>(cfgRepeatUnit)})
        w->setEnabled(repeats);
}

void TcfgForm::enterNoEventsState()
{
    // Nothing of the last event shown stays in the fields, so nothing looks as if an event were still there.
    for (QComboBox* combo : {cfgTypeCombo, cfgShutTypeCombo}) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(-1);
    }
    showBlank(cfgDatePicker, true);
    showBlank(cfgTimePicker, true);
    for (QWidget* w : {static_cast<QWidget*>(cfgTypeCombo), static_cast<QWidget*>(cfgShutTypeCombo),
                       static_cast<QWidget*>(cfgDatePicker), static_cast<QWidget*>(cfgTimePicker),
                       static_cast<QWidget*>(cfgEvEdit), static_cast<QWidget*>(cfgInactiveCheckBox),
                       static_cast<QWidget*>(cfgRemoveButton), static_cast<QWidget*>(cfgDelCheckBox),
                       static_cast<QWidget*>(cfgRecDBCheckBox), static_cast<QWidget*>(ScheduleButton),
                       static_cast<QWidget*>(cfgLateEdit), static_cast<QWidget*>(cfgWakeCheckBox)})
        w->setEnabled(false);
    setCustomSoundEnabled(false);
    bringToFront(NonePanel);
}

SortMarker TcfgForm::EvGridGetBtnParams(int column) const
{
    static const QString kAscending[] = {u"ANameIndex"_s, u"ADateIndex"_s, u"ATimeIndex"_s};
    static const QString kDescending[] = {u"DNameIndex"_s, u"DDateIndex"_s, u"DTimeIndex"_s};
    if (column < 0 || column >= EvGridModel::ColumnCount)
        return SortMarker::None;
    const QString& index = m_s.settings->Index;
    if (index == kAscending[column])
        return SortMarker::Down;
    if (index == kDescending[column])
        return SortMarker::Up;
    return SortMarker::None;
}

void TcfgForm::EvGridTitleBtnClick(int column)
{
    static const QString kAscending[] = {u"ANameIndex"_s, u"ADateIndex"_s, u"ATimeIndex"_s};
    static const QString kDescending[] = {u"DNameIndex"_s, u"DDateIndex"_s, u"DTimeIndex"_s};
    if (column < 0 || column >= EvGridModel::ColumnCount)
        return;
    QString& index = m_s.settings->Index;
    index = index == kAscending[column] ? kDescending[column] : kAscending[column];
    m_s.table->setOrder(index);
    EvGrid->titleRow()->viewport()->update();
}

bool TcfgForm::eventFilter(QObject* watched, QEvent* event)
{
    // The lists and pickers that write into the event take the mouse wheel only while they have the focus: a
    // wheel turned over them on the way elsewhere must not change an event's type, date or time unseen.
    if (event->type() == QEvent::Wheel) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control && m_wheelGuarded.contains(control) && !control->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    // The dialog has a fixed size: the grid is resized only while the dialog is laid out for opening, and then its
    // columns are fitted to it.
    if (watched == EvGrid && event->type() == QEvent::Resize)
        sizeGridColumns();
    // The date picker's drop-down calendar closed.
    if (event->type() == QEvent::Hide && cfgDatePicker->calendarPopup() &&
        watched == cfgDatePicker->calendarWidget()->window() && cfgDatePicker->isEnabled())
        cfgDatePickerCloseUp();
    return QDialog::eventFilter(watched, event);
}
