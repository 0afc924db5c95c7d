#include "edit/wizard/wizard_form.h"
#include "edit/page_style.h"
#include "edit/pickers.h"
#include "engine/time_text.h"

#include "engine/event_record.h"
#include "help/help_viewer.h"
#include "platform/clock.h"
#include "resources/artwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The picture and the page area stand side by side; the page area is at least this big.
constexpr QSize kPictureSize{118, 226};
constexpr int kPictureFrame = 2;
constexpr QSize kPageSize{305, 230};
constexpr QSize kButtonSize{75, 25};
// Text fields hold at most this many characters.
constexpr int kTextWidth = EventFields::kTextWidth;
// The recurrence counts.
constexpr int kRecMax = 999;

QTime timeOf(int msecs)
{
    return QTime::fromMSecsSinceStartOfDay(msecs);
}

QFont boldFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

QFrame* rule(QWidget* parent, const QString& name = {})
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    if (!name.isEmpty())
        line->setObjectName(name);
    return line;
}

QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A bold heading with a line running on to the right edge.
QWidget* heading(const QString& caption, QWidget* parent, const QString& name)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, row);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(boldFont(label));
    layout->addWidget(label);
    layout->addWidget(rule(row), 1);
    return row;
}

QLineEdit* textEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(kTextWidth);
    return edit;
}

QComboBox* dropDownList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

QTimeEdit* timePicker(QWidget* parent, const QString& name)
{
    // Tab goes on to the next field, as in every other dialog of the program.
    auto* picker = new TimePicker(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(longTimeFormat());
    picker->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return picker;
}

QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = new DatePicker(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(shortDateFormat());
    picker->setCalendarPopup(true);
    return picker;
}

QSpinBox* countEdit(QWidget* parent, const QString& name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, kRecMax);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return spin;
}

QToolButton* browseButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(u"Browse"_s);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A field with its browse button beside it.
QHBoxLayout* withButton(QWidget* field, QToolButton* button)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(field, 1);
    row->addWidget(button);
    button->setFixedSize(QSize(field->sizeHint().height(), field->sizeHint().height()));
    return row;
}
} // namespace

TnudWizForm::TnudWizForm(const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), PathOpenDialog(u"All files (*)"_s),
      WAVOpenDialog(u"Sound files (*.wav)"_s, u"wav"_s, OpenFileDialog::UsualFolder::Music)
{
    setObjectName(u"nudWizForm"_s);
    // Modal to its owner only: an application-modal dialog would also block the tray icon's own window, and
    // the tray menu must stay usable while it is open.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(u"Events Wizard"_s);
    setSizeGripEnabled(false);

    wizPicPanel = new QFrame(this);
    wizPicPanel->setObjectName(u"wizPicPanel"_s);
    wizPicPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    wizPicPanel->setLineWidth(1);
    QPalette black = wizPicPanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    wizPicPanel->setPalette(black);
    wizPicPanel->setAutoFillBackground(true);
    wizImage = new QLabel(wizPicPanel);
    wizImage->setObjectName(u"wizImage"_s);
    wizImage->setAlignment(Qt::AlignCenter);
    wizImage->setPixmap(Artwork::wizardPicture(devicePixelRatio()));
    auto* pictureLayout = new QVBoxLayout(wizPicPanel);
    pictureLayout->setContentsMargins(kPictureFrame / 2, kPictureFrame / 2, kPictureFrame / 2, kPictureFrame / 2);
    pictureLayout->addWidget(wizImage);

    wizPages = new QStackedWidget(this);
    wizPages->setObjectName(u"wizPages"_s);
    buildPages();

    wizMainBevel = rule(this, u"wizMainBevel"_s);
    buildButtons();

    // The page area keeps its width, so long captions wrap; it grows where a font needs more room than usual.
    int pageWidth = kPageSize.width();
    for (QWidget* panel : wizPanels)
        pageWidth = qMax(pageWidth, panel->minimumSizeHint().width());
    for (QLabel* caption : wizCaptions)
        caption->setMinimumHeight(caption->heightForWidth(pageWidth));
    int pageHeight = kPageSize.height();
    for (QWidget* panel : wizPanels) {
        panel->layout()->invalidate();
        pageHeight = qMax(pageHeight, panel->minimumSizeHint().height());
    }
    wizPages->setFixedSize(pageWidth, pageHeight);
    wizPicPanel->setFixedSize(kPictureSize.width() + 2 * kPictureFrame, pageHeight);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->setContentsMargins(0, 0, 7, 0);
    top->addWidget(wizPicPanel);
    top->addWidget(wizPages);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(wizHelpButton);
    buttons->addStretch(1);
    buttons->addWidget(wizBackButton);
    buttons->addWidget(wizNextButton);
    buttons->addSpacing(11);
    buttons->addWidget(wizCalncelButton);

    // Taller buttons than usual (a larger font) take their room from the margin under them first.
    const int bottomMargin = qMax(8, 11 - (wizNextButton->height() - kButtonSize.height()));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, bottomMargin);
    main->setSpacing(0);
    main->addLayout(top);
    main->addSpacing(8);
    main->addWidget(wizMainBevel);
    main->addSpacing(9);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Initial values.
    const LocalTime now = clock.now();
    wizTypeCombo->setCurrentIndex(EvNotification);
    wizShutTypeCombo->setCurrentIndex(ShutShutdown);
    wizDatePicker->setDate(now.date);
    FinDatePicker->setDate(now.date);
    // Whole seconds: the field shows no more, and what it shows is what is stored.
    wizTimePicker->setTime(timeOf(now.msecs - now.msecs % 1000));
    IBTimePicker->setTime(QTime(18, 19, 56));
    IETimePicker->setTime(QTime(18, 20, 1));
    wizRecCheckBoxClick();
    IntervalCheckBoxClick();
    goToPage(WelcomePage);
    wizBackButton->setEnabled(false);
    wizNextButton->setFocus();

    connect(wizNextButton, &QPushButton::clicked, this, &TnudWizForm::wizNextButtonClick);
    connect(wizBackButton, &QPushButton::clicked, this, &TnudWizForm::wizBackButtonClick);
    connect(wizHelpButton, &QPushButton::clicked, this, &TnudWizForm::wizHelpButtonClick);
    connect(wizCalncelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(wizRecCheckBox, &QCheckBox::toggled, this, &TnudWizForm::wizRecCheckBoxClick);
    connect(UseFinDateCheckBox, &QCheckBox::toggled, this, &TnudWizForm::UseFinDateCheckBoxClick);
    connect(IntervalCheckBox, &QCheckBox::toggled, this, &TnudWizForm::IntervalCheckBoxClick);
    connect(IETimePicker, &QTimeEdit::timeChanged, this, &TnudWizForm::IETimePickerChange);
    connect(cfgS15Button, &QToolButton::clicked, this, &TnudWizForm::cfgS15ButtonClick);
    connect(cfgCSButton, &QToolButton::clicked, this, &TnudWizForm::cfgCSButtonClick);
}

void TnudWizForm::buildPages()
{
    struct PageDef
    {
        QWidget** panel;
        const char16_t* name;
        const char16_t* caption;
    };
    const std::array<PageDef, kPageCount> defs{{
        {&wizWelcomePanel, u"wizWelcomePanel", u"Welcome to the Nudgel! Events Wizard"},
        {&wizNamePanel, u"wizNamePanel", u"Select new event's name and click \"Next\""},
        {&wizTypePanel, u"wizTypePanel", u"Select new event's type and click \"Next\""},
        {&wizShutPanel, u"wizShutPanel", u"Select shutdown type and click \"Next\""},
        {&wizLaunchPanel, u"wizLaunchPanel", u"Select application or document and click \"Next\""},
        {&wizMMPanel, u"wizMMPanel", u"Select mail message parameters and click \"Next\""},
        {&wizURLPanel, u"wizURLPanel", u"Select URL to open and click \"Next\""},
        {&wizStartupPanel, u"wizStartupPanel", u"Select startup interval and click \"Next\""},
        {&wizCSPanel, u"wizCSPanel", u"Select event's custom sound file and click \"Next\""},
        {&wizWhenPanel, u"wizWhenPanel", u"Select event's date and time and click \"Next\""},
        {&wizRecPanel, u"wizRecPanel", u"Select event's recurrence and click \"Finish\""},
    }};

    // Each page: its bold caption, a line under it, then its controls, set in a little.
    std::array<QVBoxLayout*, kPageCount> body{};
    for (int n = 0; n < kPageCount; ++n) {
        auto* panel = new QWidget(wizPages);
        panel->setObjectName(QString::fromUtf16(defs[n].name));
        auto* caption = new QLabel(QString::fromUtf16(defs[n].caption), panel);
        caption->setObjectName(panel->objectName().replace(u"Panel"_s, u"Caption"_s));
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(boldFont(caption));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(caption);
        layout->addWidget(rule(panel));
        layout->addSpacing(8);
        auto* controls = new QVBoxLayout;
        controls->setContentsMargins(8, 0, 0, 0);
        controls->setSpacing(2);
        layout->addLayout(controls);
        layout->addStretch(1);
        *defs[n].panel = panel;
        wizPanels[n] = panel;
        wizCaptions[n] = caption;
        body[n] = controls;
        wizPages->addWidget(panel);
    }
    const int gap = 8; // between groups of controls on a page

    // 0: welcome.
    wizWelcomeLabel = new QLabel(
        u"This wizard will help you to create new event.\n\nClick the \"Next\" button to proceed."_s, wizWelcomePanel);
    wizWelcomeLabel->setObjectName(u"wizWelcomeLabel"_s);
    wizWelcomeLabel->setTextFormat(Qt::PlainText);
    wizWelcomeLabel->setWordWrap(true);
    body[WelcomePage]->addWidget(wizWelcomeLabel);

    // 1: name and the two check boxes.
    wizNameEdit = textEdit(wizNamePanel, u"wizNameEdit"_s);
    body[NamePage]->addWidget(buddyLabel(u"N&ame"_s, wizNameEdit, wizNamePanel, u"wizNameLabel"_s));
    body[NamePage]->addWidget(wizNameEdit);
    body[NamePage]->addSpacing(gap);
    wizInactiveCheckBox = new QCheckBox(u"&Inactive"_s, wizNamePanel);
    wizInactiveCheckBox->setObjectName(u"wizInactiveCheckBox"_s);
    wizDeleteCheckBox = new QCheckBox(u"Delete &on completion"_s, wizNamePanel);
    wizDeleteCheckBox->setObjectName(u"wizDeleteCheckBox"_s);
    body[NamePage]->addWidget(wizInactiveCheckBox, 0, Qt::AlignLeft);
    body[NamePage]->addWidget(wizDeleteCheckBox, 0, Qt::AlignLeft);

    // 2: event type.
    wizTypeCombo = dropDownList(wizTypePanel, u"wizTypeCombo"_s, PageStyle::typeItems());
    body[TypePage]->addWidget(buddyLabel(u"Event t&ype"_s, wizTypeCombo, wizTypePanel, u"wizTypeLabel"_s));
    body[TypePage]->addWidget(wizTypeCombo, 0, Qt::AlignLeft);

    // 3: shutdown type.
    wizShutTypeCombo = dropDownList(wizShutPanel, u"wizShutTypeCombo"_s, PageStyle::shutTypeItems());
    body[ShutPage]->addWidget(buddyLabel(u"Shutdo&wn type"_s, wizShutTypeCombo, wizShutPanel, u"wizShutTypeLabel"_s));
    body[ShutPage]->addWidget(wizShutTypeCombo, 0, Qt::AlignLeft);

    // 4: program or document, and its parameters.
    wizPathEdit = textEdit(wizLaunchPanel, u"wizPathEdit"_s);
    cfgS15Button = browseButton(wizLaunchPanel, u"cfgS15Button"_s);
    body[LaunchPage]->addWidget(buddyLabel(u"P&ath"_s, wizPathEdit, wizLaunchPanel, u"wizPathLabel"_s));
    body[LaunchPage]->addLayout(withButton(wizPathEdit, cfgS15Button));
    body[LaunchPage]->addSpacing(gap);
    wizParamEdit = textEdit(wizLaunchPanel, u"wizParamEdit"_s);
    body[LaunchPage]->addWidget(buddyLabel(u"Para&meters"_s, wizParamEdit, wizLaunchPanel, u"wizParamLabel"_s));
    body[LaunchPage]->addWidget(wizParamEdit);

    // 5: mail message. The message takes the room that is left.
    wizMMAddressEdit = textEdit(wizMMPanel, u"wizMMAddressEdit"_s);
    wizMMSubjEdit = textEdit(wizMMPanel, u"wizMMSubjEdit"_s);
    wizMMBodyEdit = new QPlainTextEdit(wizMMPanel);
    wizMMBodyEdit->setObjectName(u"wizMMBodyEdit"_s);
    wizMMBodyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wizMMBodyEdit->setTabChangesFocus(false);
    wizMMBodyEdit->setMinimumHeight(wizMMBodyEdit->fontMetrics().lineSpacing() * 3 + 8);
    auto* mmGrid = new QGridLayout;
    mmGrid->setHorizontalSpacing(6);
    mmGrid->setVerticalSpacing(4);
    mmGrid->addWidget(buddyLabel(u"&To"_s, wizMMAddressEdit, wizMMPanel, u"wizMMAddressLabel"_s), 0, 0);
    mmGrid->addWidget(wizMMAddressEdit, 0, 1);
    mmGrid->addWidget(buddyLabel(u"&Subject"_s, wizMMSubjEdit, wizMMPanel, u"wizMMSubjLabel"_s), 1, 0);
    mmGrid->addWidget(wizMMSubjEdit, 1, 1);
    mmGrid->addWidget(buddyLabel(u"&Message"_s, wizMMBodyEdit, wizMMPanel, u"wizMMBodyLabel"_s), 2, 0, Qt::AlignTop);
    mmGrid->addWidget(wizMMBodyEdit, 2, 1);
    mmGrid->setRowStretch(2, 1);
    body[MMPage]->addLayout(mmGrid, 1);
    // The message box reaches down to the foot of the page: no stretch under it.
    delete wizMMPanel->layout()->takeAt(wizMMPanel->layout()->count() - 1);

    // 6: address to open.
    wizURLEdit = textEdit(wizURLPanel, u"wizURLEdit"_s);
    body[URLPage]->addWidget(buddyLabel(u"&URL"_s, wizURLEdit, wizURLPanel, u"wizURLLabel"_s));
    body[URLPage]->addWidget(wizURLEdit);

    // 7: the display window of a startup message: the check box stands on the top line of the framed panel that
    // holds the two times, as the title of a group does.
    auto* intervalBox = new QWidget(wizStartupPanel);
    intervalBox->setObjectName(u"wizIntervalBox"_s);
    cfgstupPanel = new QFrame(intervalBox);
    cfgstupPanel->setObjectName(u"cfgstupPanel"_s);
    cfgstupPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    IntervalCheckBox = new QCheckBox(u"&Interval"_s, intervalBox);
    IntervalCheckBox->setObjectName(u"IntervalCheckBox"_s);
    IntervalCheckBox->setAutoFillBackground(true); // the frame's line stops at the check box
    IBTimePicker = timePicker(cfgstupPanel, u"IBTimePicker"_s);
    IETimePicker = timePicker(cfgstupPanel, u"IETimePicker"_s);
    // The end is checked against the begin when the user has finished typing it, not at every keystroke.
    IETimePicker->setKeyboardTracking(false);
    IBTimeLabel = buddyLabel(u"&Begin"_s, IBTimePicker, cfgstupPanel, u"IBTimeLabel"_s);
    IETimeLabel = buddyLabel(u"E&nd"_s, IETimePicker, cfgstupPanel, u"IETimeLabel"_s);
    const int halfBox = IntervalCheckBox->sizeHint().height() / 2;
    auto* intervalGrid = new QGridLayout(cfgstupPanel);
    intervalGrid->setContentsMargins(10, halfBox + 6, 10, 8);
    intervalGrid->setHorizontalSpacing(8);
    intervalGrid->setVerticalSpacing(6);
    intervalGrid->addWidget(IBTimeLabel, 0, 0);
    intervalGrid->addWidget(IBTimePicker, 0, 1);
    intervalGrid->addWidget(IETimeLabel, 1, 0);
    intervalGrid->addWidget(IETimePicker, 1, 1);
    intervalGrid->setColumnStretch(2, 1);
    // The frame starts half a check box down; the check box spans that row and the frame's top line.
    auto* boxGrid = new QGridLayout(intervalBox);
    boxGrid->setContentsMargins(0, 0, 0, 0);
    boxGrid->setSpacing(0);
    boxGrid->setRowMinimumHeight(0, halfBox);
    boxGrid->setRowStretch(1, 1);
    boxGrid->setColumnMinimumWidth(0, 8);
    boxGrid->setColumnStretch(2, 1);
    boxGrid->addWidget(cfgstupPanel, 1, 0, 1, 3);
    boxGrid->addWidget(IntervalCheckBox, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    IntervalCheckBox->raise();
    body[StartupPage]->addWidget(intervalBox);

    // 8: custom sound.
    wizCSEdit = textEdit(wizCSPanel, u"wizCSEdit"_s);
    cfgCSButton = browseButton(wizCSPanel, u"cfgCSButton"_s);
    body[CSPage]->addWidget(buddyLabel(u"&Sound file"_s, wizCSEdit, wizCSPanel, u"wizCSLabel"_s));
    body[CSPage]->addLayout(withButton(wizCSEdit, cfgCSButton));

    // 9: date and time.
    wizDatePicker = datePicker(wizWhenPanel, u"wizDatePicker"_s);
    wizTimePicker = timePicker(wizWhenPanel, u"wizTimePicker"_s);
    auto* whenGrid = new QGridLayout;
    whenGrid->setHorizontalSpacing(12);
    whenGrid->setVerticalSpacing(2);
    whenGrid->addWidget(buddyLabel(u"&Date"_s, wizDatePicker, wizWhenPanel, u"wizDateLabel"_s), 0, 0);
    whenGrid->addWidget(buddyLabel(u"&Time"_s, wizTimePicker, wizWhenPanel, u"wizTimeLabel"_s), 0, 1);
    whenGrid->addWidget(wizDatePicker, 1, 0);
    whenGrid->addWidget(wizTimePicker, 1, 1);
    whenGrid->setColumnStretch(2, 1);
    body[WhenPage]->addLayout(whenGrid);

    // 10: recurrence: the four counts in two rows, then the finish date.
    wizRecCheckBox = new QCheckBox(u"Rec&urring"_s, wizRecPanel);
    wizRecCheckBox->setObjectName(u"wizRecCheckBox"_s);
    body[RecPage]->addWidget(wizRecCheckBox, 0, Qt::AlignLeft);
    body[RecPage]->addSpacing(4);
    body[RecPage]->addWidget(heading(u"Interval"_s, wizRecPanel, u"wizRecIntervalHeading"_s));
    wizRecMonthsEdit = countEdit(wizRecPanel, u"wizRecMonthsEdit"_s);
    wizRecDaysEdit = countEdit(wizRecPanel, u"wizRecDaysEdit"_s);
    wizRecHoursEdit = countEdit(wizRecPanel, u"wizRecHoursEdit"_s);
    wizRecMinutesEdit = countEdit(wizRecPanel, u"wizRecMinutesEdit"_s);
    wizRecMonthsLabel = buddyLabel(u"&month(s)"_s, wizRecMonthsEdit, wizRecPanel, u"wizRecMonthsLabel"_s);
    wizRecDaysLabel = buddyLabel(u"d&ay(s)"_s, wizRecDaysEdit, wizRecPanel, u"wizRecDaysLabel"_s);
    wizRecHoursLabel = buddyLabel(u"&hour(s)"_s, wizRecHoursEdit, wizRecPanel, u"wizRecHoursLabel"_s);
    wizRecMinutesLabel = buddyLabel(u"minute(&s)"_s, wizRecMinutesEdit, wizRecPanel, u"wizRecMinutesLabel"_s);
    auto* counts = new QGridLayout;
    counts->setContentsMargins(8, 2, 0, 2);
    counts->setHorizontalSpacing(6);
    counts->setVerticalSpacing(4);
    counts->addWidget(wizRecMonthsEdit, 0, 0);
    counts->addWidget(wizRecMonthsLabel, 0, 1);
    counts->addWidget(wizRecDaysEdit, 0, 3);
    counts->addWidget(wizRecDaysLabel, 0, 4);
    counts->addWidget(wizRecHoursEdit, 1, 0);
    counts->addWidget(wizRecHoursLabel, 1, 1);
    counts->addWidget(wizRecMinutesEdit, 1, 3);
    counts->addWidget(wizRecMinutesLabel, 1, 4);
    counts->setColumnMinimumWidth(2, 16);
    counts->setColumnStretch(5, 1);
    body[RecPage]->addLayout(counts);
    body[RecPage]->addSpacing(4);
    body[RecPage]->addWidget(heading(u"Finish date"_s, wizRecPanel, u"wizRecFinishHeading"_s));
    UseFinDateCheckBox = new QCheckBox(u"&Recur till"_s, wizRecPanel);
    UseFinDateCheckBox->setObjectName(u"UseFinDateCheckBox"_s);
    FinDatePicker = datePicker(wizRecPanel, u"FinDatePicker"_s);
    auto* finish = new QHBoxLayout;
    finish->setContentsMargins(8, 2, 0, 0);
    finish->setSpacing(8);
    finish->addWidget(UseFinDateCheckBox);
    finish->addWidget(FinDatePicker);
    finish->addStretch(1);
    body[RecPage]->addLayout(finish);
}

void TnudWizForm::buildButtons()
{
    const auto button = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    wizHelpButton = button(u"Help"_s, u"wizHelpButton"_s);
    wizBackButton = button(u"< Back"_s, u"wizBackButton"_s);
    wizNextButton = button(u"Next >"_s, u"wizNextButton"_s);
    wizCalncelButton = button(u"Cancel"_s, u"wizCalncelButton"_s);
    // Enter presses Next wherever the focus is; the other buttons answer the space bar only.
    wizNextButton->setDefault(true);
    for (QPushButton* b : {wizHelpButton, wizBackButton, wizCalncelButton})
        b->setAutoDefault(false);
    // Every button is as wide as the widest caption needs ("Finish" must fit where "Next >" stood).
    QSize size = kButtonSize;
    for (const QString& caption : {u"Help"_s, u"< Back"_s, u"Next >"_s, u"Finish"_s, u"Cancel"_s}) {
        const int width = wizNextButton->fontMetrics().horizontalAdvance(caption) + 24;
        size = size.expandedTo(QSize(width, wizNextButton->sizeHint().height()));
    }
    for (QPushButton* b : {wizHelpButton, wizBackButton, wizNextButton, wizCalncelButton})
        b->setFixedSize(size);
}

int TnudWizForm::ownPage(int type)
{
    switch (type) {
    case EvNotification:
    case EvCheckMail:
        return CSPage;
    case EvLaunch:
        return LaunchPage;
    case EvShutdown:
        return ShutPage;
    case EvStartupMessage:
        return StartupPage;
    case EvMailMessage:
        return MMPage;
    case EvOpenUrl:
        return URLPage;
    default:
        return -1;
    }
}

int TnudWizForm::nextPage(int page, int type)
{
    switch (page) {
    case WelcomePage:
        return NamePage;
    case NamePage:
        return TypePage;
    case TypePage: {
        const int own = ownPage(type);
        return own >= 0 ? own : WhenPage;
    }
    case ShutPage:
    case LaunchPage:
    case MMPage:
    case URLPage:
    case StartupPage:
    case CSPage:
        return WhenPage;
    case WhenPage:
        return RecPage;
    default:
        return -1;
    }
}

int TnudWizForm::backPage(int page, int type)
{
    switch (page) {
    case NamePage:
        return WelcomePage;
    case TypePage:
        return NamePage;
    case ShutPage:
    case LaunchPage:
    case MMPage:
    case URLPage:
    case StartupPage:
    case CSPage:
        return TypePage;
    case WhenPage: {
        const int own = ownPage(type);
        return own >= 0 ? own : TypePage;
    }
    case RecPage:
        return WhenPage;
    default:
        return -1;
    }
}

void TnudWizForm::goToPage(int page)
{
    wizPage = page;
    wizPages->setCurrentIndex(page);
}

void TnudWizForm::wizNextButtonClick()
{
    if (wizPage == RecPage) {
        accept();
        return;
    }
    const int type = wizTypeCombo->currentIndex();
    const int target = nextPage(wizPage, type);
    if (target < 0)
        return;
    if (wizPage == WelcomePage)
        wizBackButton->setEnabled(true);
    if (target == WhenPage) // a startup message is shown on its day, whatever the time
        wizTimePicker->setEnabled(type != EvStartupMessage);
    if (target == RecPage)
        wizNextButton->setText(u"Finish"_s);
    goToPage(target);
}

void TnudWizForm::wizBackButtonClick()
{
    const int target = backPage(wizPage, wizTypeCombo->currentIndex());
    if (target < 0)
        return;
    if (target == WelcomePage) {
        // The button goes grey under the keyboard focus: the focus moves on to Next.
        if (wizBackButton->hasFocus())
            wizNextButton->setFocus();
        wizBackButton->setEnabled(false);
    }
    if (wizPage == RecPage)
        wizNextButton->setText(u"Next >"_s);
    goToPage(target);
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
    const bool on = IntervalCheckBox->isChecked();
    IBTimePicker->setEnabled(on);
    IETimePicker->setEnabled(on);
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
    record.setText(EvField::EvCS, type == EvNotification || type == EvCheckMail ? wizCSEdit->text() : QString());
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
}

void TnudWizForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not cancel the wizard: only Cancel and the window's close command do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TnudWizForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the (hidden) main window.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
