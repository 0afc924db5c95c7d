// The "Events" page of the Properties dialog: the event list and the controls that edit the current event.
#include "edit/properties_dialog.h"

#include "settings/settings.h"
#include "edit/edit_pictures.h"
#include "edit/ev_grid_model.h"
#include "edit/field_binder.h"
#include "edit/page_style.h"
#include "edit/pickers.h"
#include "edit/schedule_dialog.h"
#include "engine/event_engine.h"
#include "engine/event_table.h"
#include "engine/time_text.h"
#include "engine/ui/sound_player.h"
#include "platform/clock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The classic sizes of the page's parts; the page grows beyond them where the user's fonts need more room.
constexpr int kLeftColumnWidth = 177;
constexpr QSize kGridSize{313, 301};
constexpr int kParameterAreaHeight = 89;
constexpr int kDesignDateWidth = 50;
constexpr int kDesignTimeWidth = 50;

using PageStyle::pictureButton;
using PageStyle::shutTypeItems;
using PageStyle::typeItems;

QTimeEdit* timePicker(const QString& name, QWidget* parent)
{
    auto* picker = new TimePicker(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(longTimeFormat());
    // Up and down go round the clock: 23:59 then 00:00.
    picker->setWrapping(true);
    return picker;
}

QWidget* panel(const QString& name, const QString& heading, QWidget* parent, QVBoxLayout*& layout)
{
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(name);
    layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(PageStyle::heading(heading, sheet));
    return sheet;
}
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
    QWidget* page = cfgEventsSheet;
    m_binder = new FieldBinder(*m_s.table, this);

    // The left column: the event, its date and time, its recurrence and its sound.
    cfgEvEdit = new QLineEdit(page);
    cfgEvEdit->setObjectName(u"cfgEvEdit"_s);
    cgfEvLabel = PageStyle::buddyLabel(u"&Name"_s, cfgEvEdit, page, u"cgfEvLabel"_s);
    cfgTypeCombo = new QComboBox(page);
    cfgTypeCombo->setObjectName(u"cfgTypeCombo"_s);
    cfgTypeCombo->addItems(typeItems());
    cfgTypeCombo->setMaxVisibleItems(typeItems().size());
    cfgTypeCombo->setEnabled(false);
    cfgTypeLabel = PageStyle::buddyLabel(u"Ty&pe"_s, cfgTypeCombo, page, u"cfgTypeLabel"_s);
    cfgInactiveCheckBox = new QCheckBox(u"Inacti&ve"_s, page);
    cfgInactiveCheckBox->setObjectName(u"cfgInactiveCheckBox"_s);
    cfgDelCheckBox = new QCheckBox(u"Delete on co&mpletion"_s, page);
    cfgDelCheckBox->setObjectName(u"cfgDelCheckBox"_s);

    cfgDatePicker = new DatePicker(page);
    cfgDatePicker->setObjectName(u"cfgDatePicker"_s);
    cfgDatePicker->setCalendarPopup(true);
    cfgDatePicker->setDisplayFormat(shortDateFormat());
    cfgDateLabel = PageStyle::buddyLabel(u"&Date"_s, cfgDatePicker, page, u"cfgDateLabel"_s);
    cfgTimePicker = timePicker(u"cfgTimePicker"_s, page);
    cfgTimeLabel = PageStyle::buddyLabel(u"&Time"_s, cfgTimePicker, page, u"cfgTimeLabel"_s);

    cfgRecDBCheckBox = new QCheckBox(u"Re&curring"_s, page);
    cfgRecDBCheckBox->setObjectName(u"cfgRecDBCheckBox"_s);
    ScheduleButton = new QPushButton(u"&Schedule..."_s, page);
    ScheduleButton->setObjectName(u"ScheduleButton"_s);

    cfgCSEdit = new QLineEdit(page);
    cfgCSEdit->setObjectName(u"cfgCSEdit"_s);
    cfgCSEdit->setAccessibleName(u"Custom sound"_s);
    cfgCSButton = pictureButton(EditPictures::Picture::Browse, u"Browse"_s, u"cfgCSButton"_s, page);
    cfgCSTestButton = pictureButton(EditPictures::Picture::Test, u"Test"_s, u"cfgCSTestButton"_s, page);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(PageStyle::heading(u"Event"_s, page));
    auto* nameAndType = new QGridLayout;
    nameAndType->addWidget(cgfEvLabel, 0, 0);
    nameAndType->addWidget(cfgEvEdit, 0, 1);
    nameAndType->addWidget(cfgTypeLabel, 1, 0);
    nameAndType->addWidget(cfgTypeCombo, 1, 1);
    nameAndType->setColumnStretch(1, 1);
    left->addLayout(nameAndType);
    left->addWidget(cfgInactiveCheckBox);
    left->addWidget(cfgDelCheckBox);
    left->addSpacing(4);
    left->addWidget(PageStyle::heading(u"Date && Time"_s, page));
    auto* dateAndTime = new QGridLayout;
    dateAndTime->addWidget(cfgDateLabel, 0, 0);
    dateAndTime->addWidget(cfgDatePicker, 0, 1);
    dateAndTime->addWidget(cfgTimeLabel, 1, 0);
    dateAndTime->addWidget(cfgTimePicker, 1, 1);
    dateAndTime->setColumnStretch(1, 1);
    left->addLayout(dateAndTime);
    left->addSpacing(4);
    left->addWidget(PageStyle::heading(u"Recurrence"_s, page));
    auto* recurrence = new QHBoxLayout;
    recurrence->addWidget(cfgRecDBCheckBox);
    recurrence->addStretch(1);
    recurrence->addWidget(ScheduleButton);
    left->addLayout(recurrence);
    left->addSpacing(4);
    left->addWidget(PageStyle::heading(u"Custom sound"_s, page));
    auto* sound = new QHBoxLayout;
    sound->setSpacing(2);
    sound->addWidget(cfgCSEdit, 1);
    sound->addWidget(cfgCSButton);
    sound->addWidget(cfgCSTestButton);
    left->addLayout(sound);
    left->addStretch(1);

    // The event list, with Add and Remove under it.
    EvGrid = new EvGridView(*m_s.table, page);
    EvGrid->setObjectName(u"EvGrid"_s);
    EvGrid->titleRow()->setMarkerSource([this](int column) { return EvGridGetBtnParams(column); });
    cfgAddButton = new QPushButton(EditPictures::icon(EditPictures::Picture::Add), u"&Add"_s, page);
    cfgAddButton->setObjectName(u"cfgAddButton"_s);
    cfgRemoveButton = new QPushButton(EditPictures::icon(EditPictures::Picture::Remove), u"&Remove"_s, page);
    cfgRemoveButton->setObjectName(u"cfgRemoveButton"_s);
    for (QPushButton* button : {cfgAddButton, cfgRemoveButton})
        button->setMinimumWidth(90);
    auto* addRemove = new QHBoxLayout;
    addRemove->addStretch(1);
    addRemove->addWidget(cfgAddButton);
    addRemove->addWidget(cfgRemoveButton);
    addRemove->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(EvGrid, 1);
    right->addLayout(addRemove);

    auto* leftColumn = new QWidget(page);
    leftColumn->setObjectName(u"cfgLeftColumn"_s);
    // Installing the layout moves its controls and headings into the column.
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftColumn->setMinimumWidth(kLeftColumnWidth);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(leftColumn);
    top->addLayout(right, 1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    pageLayout->setSpacing(8);
    pageLayout->addLayout(top, 1);
    pageLayout->addWidget(buildParameterArea(page));

    // The grid gets at least its classic size, and room for a name column of a sensible width.
    EvGrid->setMinimumSize(kGridSize);
    EvGrid->installEventFilter(this);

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

    setTabOrderOfEventsPage();
    connectEventsPage();
}

QWidget* TcfgForm::buildParameterArea(QWidget* page)
{
    cfgParamPanels = new QStackedWidget(page);
    cfgParamPanels->setObjectName(u"cfgParamPanels"_s);
    QVBoxLayout* layout = nullptr;

    cfgNoneSheet = panel(u"cfgNoneSheet"_s, u"No additional parameters for this event type"_s, cfgParamPanels, layout);
    layout->addStretch(1);

    cfgAppSheet = panel(u"cfgAppSheet"_s, u"Launch/Open  - additional parameters"_s, cfgParamPanels, layout);
    cfgPathEdit = new QLineEdit(cfgAppSheet);
    cfgPathEdit->setObjectName(u"cfgPathEdit"_s);
    cfgPathButton = pictureButton(EditPictures::Picture::Browse, u"Browse"_s, u"cfgPathButton"_s, cfgAppSheet);
    cfgParamEdit = new QLineEdit(cfgAppSheet);
    cfgParamEdit->setObjectName(u"cfgParamEdit"_s);
    auto* app = new QGridLayout;
    app->setVerticalSpacing(4);
    app->addWidget(PageStyle::buddyLabel(u"Pat&h"_s, cfgPathEdit, cfgAppSheet, u"cfgPathLabel"_s), 0, 0);
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(2);
    pathRow->addWidget(cfgPathEdit, 1);
    pathRow->addWidget(cfgPathButton);
    app->addLayout(pathRow, 0, 1);
    app->addWidget(PageStyle::buddyLabel(u"Param&eters"_s, cfgParamEdit, cfgAppSheet, u"cfgParamLabel"_s), 1, 0);
    app->addWidget(cfgParamEdit, 1, 1);
    app->setColumnStretch(1, 1);
    layout->addLayout(app);
    layout->addStretch(1);

    cfgShutSheet = panel(u"cfgShutSheet"_s, u"Shutdown  - additional parameters"_s, cfgParamPanels, layout);
    cfgShutTypeCombo = new QComboBox(cfgShutSheet);
    cfgShutTypeCombo->setObjectName(u"cfgShutTypeCombo"_s);
    cfgShutTypeCombo->addItems(shutTypeItems());
    auto* shut = new QHBoxLayout;
    shut->addWidget(PageStyle::buddyLabel(u"Shutdo&wn type"_s, cfgShutTypeCombo, cfgShutSheet, u"cfgShutLabel"_s));
    shut->addWidget(cfgShutTypeCombo);
    shut->addStretch(1);
    layout->addLayout(shut);
    layout->addStretch(1);

    cfgMMSheet = panel(u"cfgMMSheet"_s, u"Mail message additional parameters"_s, cfgParamPanels, layout);
    MMAddressEdit = new QLineEdit(cfgMMSheet);
    MMAddressEdit->setObjectName(u"MMAddressEdit"_s);
    MMSubjEdit = new QLineEdit(cfgMMSheet);
    MMSubjEdit->setObjectName(u"MMSubjEdit"_s);
    MMBodyDBMemo = new QPlainTextEdit(cfgMMSheet);
    MMBodyDBMemo->setObjectName(u"MMBodyDBMemo"_s);
    MMBodyDBMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MMBodyDBMemo->setTabChangesFocus(false);
    MMBodyDBMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MMBodyDBMemo->setMinimumHeight(2 * MMBodyDBMemo->fontMetrics().lineSpacing() + 8);
    auto* mail = new QGridLayout;
    mail->setVerticalSpacing(4);
    mail->addWidget(PageStyle::buddyLabel(u"T&o"_s, MMAddressEdit, cfgMMSheet, u"MMAddressLabel"_s), 0, 0);
    mail->addWidget(MMAddressEdit, 0, 1);
    mail->addWidget(PageStyle::buddyLabel(u"Su&bject"_s, MMSubjEdit, cfgMMSheet, u"MMSubjLabel"_s), 1, 0);
    mail->addWidget(MMSubjEdit, 1, 1);
    mail->addWidget(PageStyle::buddyLabel(u"Messa&ge"_s, MMBodyDBMemo, cfgMMSheet, u"MMBodyLabel"_s), 0, 2,
                    Qt::AlignTop);
    mail->addWidget(MMBodyDBMemo, 0, 3, 3, 1);
    mail->setRowStretch(2, 1);
    mail->setColumnStretch(1, 2);
    mail->setColumnStretch(3, 3);
    layout->addLayout(mail, 1);

    cfgURLSheet = panel(u"cfgURLSheet"_s, u"Open URL  - additional parameters"_s, cfgParamPanels, layout);
    cfgURLEdit = new QLineEdit(cfgURLSheet);
    cfgURLEdit->setObjectName(u"cfgURLEdit"_s);
    auto* url = new QHBoxLayout;
    url->addWidget(PageStyle::buddyLabel(u"UR&L"_s, cfgURLEdit, cfgURLSheet, u"cfgURLLabel"_s));
    url->addWidget(cfgURLEdit, 1);
    layout->addLayout(url);
    layout->addStretch(1);

    cfgStartupSheet =
        panel(u"cfgStartupSheet"_s, u"Startup message  - additional parameters"_s, cfgParamPanels, layout);
    IntervalCheckBox = new QCheckBox(u"Interva&l"_s, cfgStartupSheet);
    IntervalCheckBox->setObjectName(u"IntervalCheckBox"_s);
    cfgstupPanel = new QGroupBox(cfgStartupSheet);
    cfgstupPanel->setObjectName(u"cfgstupPanel"_s);
    IBTimePicker = timePicker(u"IBTimePicker"_s, cfgstupPanel);
    IETimePicker = timePicker(u"IETimePicker"_s, cfgstupPanel);
    IBTimePicker->setEnabled(false);
    IETimePicker->setEnabled(false);
    // The end is checked against the begin once the user has finished typing it, not at every keystroke: the first
    // digit of an hour is often a time before the begin.
    IETimePicker->setKeyboardTracking(false);
    auto* window = new QHBoxLayout(cfgstupPanel);
    window->setContentsMargins(8, 4, 8, 4);
    window->addWidget(PageStyle::buddyLabel(u"&Begin"_s, IBTimePicker, cfgstupPanel, u"IBLabel"_s));
    window->addWidget(IBTimePicker);
    window->addSpacing(12);
    window->addWidget(PageStyle::buddyLabel(u"E&nd"_s, IETimePicker, cfgstupPanel, u"IELabel"_s));
    window->addWidget(IETimePicker);
    auto* startup = new QHBoxLayout;
    startup->addWidget(IntervalCheckBox);
    startup->addWidget(cfgstupPanel);
    startup->addStretch(1);
    layout->addLayout(startup);
    layout->addStretch(1);

    for (QWidget* sheet : {cfgNoneSheet, cfgAppSheet, cfgShutSheet, cfgMMSheet, cfgURLSheet, cfgStartupSheet})
        cfgParamPanels->addWidget(sheet);
    // The area is as high as its tallest panel needs at least, and no higher: the grid takes the rest.
    int height = kParameterAreaHeight;
    for (int i = 0; i < cfgParamPanels->count(); ++i)
        height = std::max(height, cfgParamPanels->widget(i)->minimumSizeHint().height());
    cfgParamPanels->setFixedHeight(height);
    return cfgParamPanels;
}

void TcfgForm::setTabOrderOfEventsPage()
{
    const QList<QWidget*> chain = {cfgEvEdit,        cfgTypeCombo,     cfgInactiveCheckBox, cfgDelCheckBox,
                                   cfgDatePicker,    cfgTimePicker,    cfgRecDBCheckBox,    cfgCSEdit,
                                   cfgAddButton,     cfgRemoveButton,  cfgPathEdit,         cfgParamEdit,
                                   cfgShutTypeCombo, MMAddressEdit,    MMSubjEdit,          MMBodyDBMemo,
                                   cfgURLEdit,       IntervalCheckBox, IBTimePicker,        IETimePicker,
                                   EvGrid,           ScheduleButton};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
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
    connect(cfgDatePicker, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing)
            cfgDatePickerChange();
    });
    cfgDatePicker->calendarWidget()->window()->installEventFilter(this);
    connect(cfgTimePicker, &QTimeEdit::timeChanged, this, [this] {
        if (!m_showing)
            cfgTimePickerChange();
    });
    connect(IntervalCheckBox, &QCheckBox::clicked, this, &TcfgForm::IntervalCheckBoxClick);
    connect(IBTimePicker, &QTimeEdit::timeChanged, this, [this] {
        if (!m_showing)
            IBTimePickerChange();
    });
    connect(IETimePicker, &QTimeEdit::timeChanged, this, [this] {
        if (!m_showing)
            IETimePickerChange();
    });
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
    m_showing = true;
    cfgTypeCombo->setCurrentIndex(0);
    cfgShutTypeCombo->setCurrentIndex(0);
    // With no event to show, the pickers show today rather than an arbitrary day.
    if (m_s.clock)
        cfgDatePicker->setDate(m_s.clock->today());
    m_showing = false;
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

void TcfgForm::showCurrentEvent()
{
    const EventRecord& record = m_s.table->current();
    const int type = std::clamp(record.number(EvField::EvType), 0, static_cast<int>(typeItems().size()) - 1);
    const TypeRow row = typeRow(type);
    m_showing = true;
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
        IBTimePicker->setEnabled(interval);
        IETimePicker->setEnabled(interval);
    }
    cfgTimePicker->setEnabled(type != EvStartupMessage);
    m_showing = false;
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
    for (QWidget* w :
         {static_cast<QWidget*>(cfgCSEdit), static_cast<QWidget*>(cfgCSButton), static_cast<QWidget*>(cfgCSTestButton)})
        w->setEnabled(enabled);
}

void TcfgForm::enterNoEventsState()
{
    for (QWidget* w : {static_cast<QWidget*>(cfgTypeCombo), static_cast<QWidget*>(cfgShutTypeCombo),
                       static_cast<QWidget*>(cfgDatePicker), static_cast<QWidget*>(cfgTimePicker),
                       static_cast<QWidget*>(cfgEvEdit), static_cast<QWidget*>(cfgInactiveCheckBox),
                       static_cast<QWidget*>(cfgRemoveButton), static_cast<QWidget*>(cfgDelCheckBox),
                       static_cast<QWidget*>(cfgRecDBCheckBox), static_cast<QWidget*>(ScheduleButton)})
        w->setEnabled(false);
    setCustomSoundEnabled(false);
    bringToFront(NonePanel);
}

template <typename Write> void TcfgForm::editAndPost(Write write)
{
    EvTable& table = *m_s.table;
    if (table.isEmpty() && table.state() != EvTable::State::Insert)
        return;
    table.edit();
    write(table.buffer());
    table.post();
}

void TcfgForm::currentEdited()
{
    EvGrid->gridModel()->currentRecordEdited();
}

void TcfgForm::cfgTypeComboChange()
{
    EvTable& table = *m_s.table;
    if (table.isEmpty() && table.state() != EvTable::State::Insert)
        return;
    const int type = cfgTypeCombo->currentIndex();
    // Picking the type the event already has changes nothing: emptying its path, address or subject again
    // would only lose what the user typed.
    if (!table.current().isNull(EvField::EvType) && table.current().number(EvField::EvType) == type)
        return;
    table.edit();
    EventRecord& record = table.buffer();
    record.setNumber(EvField::EvType, type);
    switch (type) {
    case EvLaunch:
        record.setText(EvField::EvPath, {});
        record.setText(EvField::EvParam, {});
        break;
    case EvShutdown:
        record.setNumber(EvField::EvShutType, ShutShutdown);
        cfgShutTypeCombo->setCurrentIndex(ShutShutdown);
        break;
    case EvMailMessage:
        record.setText(EvField::EvMMAddress, {});
        record.setText(EvField::EvMMSubj, {});
        break;
    case EvOpenUrl:
        record.setText(EvField::EvURL, {});
        break;
    default:
        break;
    }
    const TypeRow row = typeRow(type);
    bringToFront(row.panel);
    cfgTimePicker->setEnabled(row.timePicker);
    setCustomSoundEnabled(row.customSound);
    // Not posted: the change is committed by the next post, move or save. The emptied fields show at once.
    m_binder->load();
    currentEdited();
}

void TcfgForm::cfgAddButtonClick()
{
    for (QWidget* w : {static_cast<QWidget*>(cfgRemoveButton), static_cast<QWidget*>(cfgDatePicker),
                       static_cast<QWidget*>(cfgTimePicker), static_cast<QWidget*>(cfgEvEdit),
                       static_cast<QWidget*>(cfgRecDBCheckBox), static_cast<QWidget*>(cfgTypeCombo),
                       static_cast<QWidget*>(cfgInactiveCheckBox), static_cast<QWidget*>(cfgDelCheckBox),
                       static_cast<QWidget*>(cfgShutTypeCombo)})
        w->setEnabled(true);
    EvTable& table = *m_s.table;
    table.append();

    const LocalTime now = m_s.clock->now();
    m_showing = true;
    cfgDatePicker->setDate(now.date);
    cfgTimePicker->setTime(QTime::fromMSecsSinceStartOfDay(now.msecs));
    m_showing = false;

    EventRecord& record = table.buffer();
    record.setNumber(EvField::EvType, EvNotification);
    record.setDate(EvField::EvDate, cfgDatePicker->date());
    record.setTime(EvField::EvTime, cfgTimePicker->time().msecsSinceStartOfDay());
    for (EvField field : {EvField::EvRec, EvField::EVRecUseFinDate, EvField::EvDelete, EvField::EvInactive})
        record.setFlag(field, false);

    bringToFront(NonePanel);
    cfgTypeCombo->setCurrentIndex(EvNotification);
    cfgInactiveCheckBox->setEnabled(true);
    cfgDelCheckBox->setEnabled(true);
    cfgRecDBCheckBox->setEnabled(true);
    ScheduleButton->setEnabled(false);
    setCustomSoundEnabled(true);
    m_binder->load();
    cfgEvEdit->setFocus(Qt::OtherFocusReason);
    table.post();
}

void TcfgForm::cfgRemoveButtonClick()
{
    EvTable& table = *m_s.table;
    if (table.isEmpty())
        return;
    table.deleteRecord();
    if (table.isEmpty())
        enterNoEventsState();
}

void TcfgForm::cfgShutTypeComboChange()
{
    const int shutType = cfgShutTypeCombo->currentIndex();
    editAndPost([shutType](EventRecord& r) { r.setNumber(EvField::EvShutType, shutType); });
}

void TcfgForm::cfgDatePickerChange()
{
    const QDate date = cfgDatePicker->date();
    editAndPost([date](EventRecord& r) { r.setDate(EvField::EvDate, date); });
}

void TcfgForm::cfgDatePickerCloseUp()
{
    cfgDatePickerChange();
}

void TcfgForm::cfgTimePickerChange()
{
    const int msecs = cfgTimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvTime, msecs); });
}

void TcfgForm::IntervalCheckBoxClick()
{
    const bool interval = IntervalCheckBox->isChecked();
    editAndPost([interval](EventRecord& r) { r.setFlag(EvField::EvInterval, interval); });
    IBTimePicker->setEnabled(interval);
    IETimePicker->setEnabled(interval);
}

void TcfgForm::IBTimePickerChange()
{
    const int msecs = IBTimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvIntBTime, msecs); });
}

void TcfgForm::IETimePickerChange()
{
    if (IETimePicker->time() < IBTimePicker->time()) {
        m_showing = true;
        IETimePicker->setTime(IBTimePicker->time());
        m_showing = false;
    }
    const int msecs = IETimePicker->time().msecsSinceStartOfDay();
    editAndPost([msecs](EventRecord& r) { r.setTime(EvField::EvIntETime, msecs); });
}

void TcfgForm::cfgRecDBCheckBoxClick()
{
    ScheduleButton->setEnabled(cfgRecDBCheckBox->isChecked());
}

void TcfgForm::cfgCSButtonClick()
{
    WAVOpenDialog.setFileName({});
    if (const std::optional<QString> chosen = WAVOpenDialog.run(this)) {
        const QString path = *chosen;
        editAndPost([&path](EventRecord& r) { r.setText(EvField::EvCS, path); });
    }
}

void TcfgForm::cfgPathButtonClick()
{
    PathOpenDialog.setFileName({});
    if (const std::optional<QString> chosen = PathOpenDialog.run(this)) {
        const QString path = *chosen;
        editAndPost([&path](EventRecord& r) { r.setText(EvField::EvPath, path); });
    }
}

void TcfgForm::cfgCSTestButtonClick()
{
    if (m_s.sound)
        m_s.sound->playFile(m_s.table->current().text(EvField::EvCS));
}

void TcfgForm::ScheduleButtonClick()
{
    TSchedForm sched(m_s.table->current(), cfgDatePicker->date(), this);
    if (sched.exec() != QDialog::Accepted)
        return;
    editAndPost([&sched](EventRecord& r) { sched.storeInto(r); });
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
