#include "edit/connect_page.h"

#include "settings/settings.h"
#include "edit/edit_pictures.h"
#include "edit/open_file_dialog.h"
#include "edit/page_style.h"
#include "edit/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The columns of the page's grid: the group's picture, then two pairs of a label and its field.
enum Column
{
    PictureColumn,
    Label1Column,
    Field1Column,
    Label2Column,
    Field2Column,
    ColumnCount
};

constexpr int kPictureSide = 32;

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

SpinEdit* spinEdit(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* edit = new SpinEdit(minimum, maximum, parent);
    edit->setObjectName(name);
    return edit;
}

PictureView* picture(EditPictures::Picture which, const QString& name, const QString& group, QWidget* parent)
{
    auto* view = new PictureView(which, kPictureSide, parent);
    view->setObjectName(name);
    view->setAccessibleName(group);
    return view;
}

QLabel* plainLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A number field followed by its unit, side by side in one cell.
QHBoxLayout* withUnit(QWidget* field, QLabel* unit)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(field);
    row->addWidget(unit);
    row->addStretch(1);
    return row;
}
} // namespace

const QStringList& ConnectPage::timeServers()
{
    // NIST's servers answer the Time Protocol (RFC 868) on TCP port 37; time.nist.gov picks one of them.
    static const QStringList servers = {u"time-a-g.nist.gov"_s, u"time-b-g.nist.gov"_s, u"time-a-wwv.nist.gov"_s,
                                        u"time-a-b.nist.gov"_s, u"time.nist.gov"_s};
    return servers;
}

ConnectPage::ConnectPage(const PropertiesServices& services, QWidget* parent) : QWidget(parent), m_s(services)
{
    setObjectName(u"cfgConnectSheet"_s);

    // "Incoming mail".
    Image1 = picture(EditPictures::Picture::IncomingMail, u"Image1"_s, u"Incoming mail"_s, this);
    cfgUserEdit = lineEdit(u"cfgUserEdit"_s, this);
    UserLabel = PageStyle::buddyLabel(u"&User"_s, cfgUserEdit, this, u"UserLabel"_s);
    cfgPasswordEdit = lineEdit(u"cfgPasswordEdit"_s, this);
    cfgPasswordEdit->setEchoMode(QLineEdit::Password);
    // One star for every character, whatever the desktop's style would draw.
    cfgPasswordEdit->setStyleSheet(u"QLineEdit { lineedit-password-character: 42; }"_s);
    cfgPasswordEdit->setMaxLength(kPasswordMax);
    PasLabel = PageStyle::buddyLabel(u"Pass&word"_s, cfgPasswordEdit, this, u"PasLabel"_s);
    cfgHostEdit = lineEdit(u"cfgHostEdit"_s, this);
    HostLabel = PageStyle::buddyLabel(u"&Host"_s, cfgHostEdit, this, u"HostLabel"_s);
    cfgPortEdit = spinEdit(u"cfgPortEdit"_s, 0, kPortMax, this);
    PortLabel = PageStyle::buddyLabel(u"&Port"_s, cfgPortEdit, this, u"PortLabel"_s);

    // "Outcoming mail".
    Image2 = picture(EditPictures::Picture::OutgoingMail, u"Image2"_s, u"Outcoming mail"_s, this);
    cfgRetAddressEdit = lineEdit(u"cfgRetAddressEdit"_s, this);
    MMRetAddress = PageStyle::buddyLabel(u"R&eturn address"_s, cfgRetAddressEdit, this, u"MMRetAddress"_s);
    cfgSMTPHostEdit = lineEdit(u"cfgSMTPHostEdit"_s, this);
    Label2 = PageStyle::buddyLabel(u"H&ost"_s, cfgSMTPHostEdit, this, u"Label2"_s);
    cfgSMTPPortEdit = spinEdit(u"cfgSMTPPortEdit"_s, 0, kPortMax, this);
    Label3 = PageStyle::buddyLabel(u"Po&rt"_s, cfgSMTPPortEdit, this, u"Label3"_s);

    // "Mail servers timeout".
    Image3 = picture(EditPictures::Picture::MailTimeout, u"Image3"_s, u"Mail servers timeout"_s, this);
    cfgTimeoutEdit = spinEdit(u"cfgTimeoutEdit"_s, kTimeoutMin, kTimeoutMax, this);
    ToLabel = PageStyle::buddyLabel(u"Ti&meOut"_s, cfgTimeoutEdit, this, u"ToLabel"_s);
    TominLabel = plainLabel(u"min."_s, u"TominLabel"_s, this);

    // "Time synchronization".
    Image4 = picture(EditPictures::Picture::TimeSync, u"Image4"_s, u"Time synchronization"_s, this);
    SyncHostComboBox = new QComboBox(this);
    SyncHostComboBox->setObjectName(u"SyncHostComboBox"_s);
    SyncHostComboBox->setEditable(true);
    // The list stays the five servers: a typed name is used, not added to it.
    SyncHostComboBox->setInsertPolicy(QComboBox::NoInsert);
    SyncHostComboBox->addItems(timeServers());
    SyncHostComboBox->setCurrentIndex(static_cast<int>(timeServers().size()) - 1);
    SyncHostLabel = PageStyle::buddyLabel(u"Ho&st"_s, SyncHostComboBox, this, u"SyncHostLabel"_s);
    SyncPortEdit = spinEdit(u"SyncPortEdit"_s, 0, kPortMax, this);
    SyncPortLabel = PageStyle::buddyLabel(u"Por&t"_s, SyncPortEdit, this, u"SyncPortLabel"_s);
    SyncTOutEdit = spinEdit(u"SyncTOutEdit"_s, kTimeoutMin, kTimeoutMax, this);
    SyncTOutLabel = PageStyle::buddyLabel(u"T&imeOut"_s, SyncTOutEdit, this, u"SyncTOutLabel"_s);
    SyncTominLabel = plainLabel(u"min."_s, u"SyncTominLabel"_s, this);

    // "Remote connection".
    Image5 = picture(EditPictures::Picture::RemoteConnection, u"Image5"_s, u"Remote connection"_s, this);
    BreakRCCheckBox = new QCheckBox(u"Brea&k remote connection"_s, this);
    BreakRCCheckBox->setObjectName(u"BreakRCCheckBox"_s);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int row = 0;
    const auto heading = [&](const QString& caption, const QString& name) {
        if (row > 0)
            grid->setRowMinimumHeight(row++, 6);
        grid->addWidget(PageStyle::heading(caption, this, name), row++, 0, 1, ColumnCount);
    };
    const auto addPicture = [&](PictureView* view, int rows) {
        grid->addWidget(view, row, PictureColumn, rows, 1, Qt::AlignTop | Qt::AlignHCenter);
        // The picture of a one-row group is taller than its row.
        if (rows == 1)
            grid->setRowMinimumHeight(row, kPictureSide);
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    heading(u"Incoming mail"_s, u"cfgIncomingHeading"_s);
    addPicture(Image1, 2);
    grid->addWidget(UserLabel, row, Label1Column);
    grid->addWidget(cfgUserEdit, row, Field1Column);
    grid->addWidget(PasLabel, row, Label2Column);
    grid->addWidget(cfgPasswordEdit, row++, Field2Column);
    grid->addWidget(HostLabel, row, Label1Column);
    grid->addWidget(cfgHostEdit, row, Field1Column);
    grid->addWidget(PortLabel, row, Label2Column);
    grid->addWidget(cfgPortEdit, row++, Field2Column, left);

    heading(u"Outcoming mail"_s, u"cfgOutgoingHeading"_s);
    addPicture(Image2, 2);
    grid->addWidget(MMRetAddress, row, Label1Column);
    grid->addWidget(cfgRetAddressEdit, row++, Field1Column, 1, 3);
    grid->addWidget(Label2, row, Label1Column);
    grid->addWidget(cfgSMTPHostEdit, row, Field1Column);
    grid->addWidget(Label3, row, Label2Column);
    grid->addWidget(cfgSMTPPortEdit, row++, Field2Column, left);

    addCaFileRow(grid, row++);

    heading(u"Mail servers timeout"_s, u"cfgTimeoutHeading"_s);
    addPicture(Image3, 1);
    grid->addWidget(ToLabel, row, Label1Column);
    grid->addLayout(withUnit(cfgTimeoutEdit, TominLabel), row++, Field1Column);

    heading(u"Time synchronization"_s, u"cfgSyncHeading"_s);
    addPicture(Image4, 2);
    grid->addWidget(SyncHostLabel, row, Label1Column);
    grid->addWidget(SyncHostComboBox, row, Field1Column);
    grid->addWidget(SyncPortLabel, row, Label2Column);
    grid->addWidget(SyncPortEdit, row++, Field2Column, left);
    grid->addWidget(SyncTOutLabel, row, Label1Column);
    grid->addLayout(withUnit(SyncTOutEdit, SyncTominLabel), row++, Field1Column);

    heading(u"Remote connection"_s, u"cfgRemoteHeading"_s);
    addPicture(Image5, 1);
    grid->addWidget(BreakRCCheckBox, row++, Label1Column, 1, ColumnCount - Label1Column);
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(PictureColumn, kPictureSide);
    grid->setColumnStretch(Field1Column, 3);
    grid->setColumnStretch(Field2Column, 2);

    const QList<QWidget*> chain = {cfgUserEdit,      cfgPasswordEdit, cfgHostEdit,   cfgPortEdit,     cfgRetAddressEdit,
                                   cfgSMTPHostEdit,  cfgSMTPPortEdit, cfgCAFileEdit, cfgCAFileButton, cfgTimeoutEdit,
                                   SyncHostComboBox, SyncPortEdit,    SyncTOutEdit,  BreakRCCheckBox};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // A wheel turned over a number or the host list on the way elsewhere does not change it unseen.
    m_wheelGuarded = {cfgPortEdit, cfgSMTPPortEdit, cfgTimeoutEdit, SyncHostComboBox, SyncPortEdit, SyncTOutEdit};
    for (QWidget* control : std::as_const(m_wheelGuarded)) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
    }
}

void ConnectPage::fill()
{
    const Settings& s = *m_s.settings;
    BreakRCCheckBox->setChecked(s.BreakRC);
    SyncHostComboBox->setEditText(s.SyncServer);
    SyncPortEdit->setValue(s.SyncPort);
    SyncTOutEdit->setValue(s.SyncTimeout);
    cfgUserEdit->setText(s.User);
    // A longer password stored elsewhere is shown whole, not cut to what the box lets the user type.
    cfgPasswordEdit->setMaxLength(std::max(kPasswordMax, static_cast<int>(s.Pas.size())));
    cfgPasswordEdit->setText(s.Pas);
    cfgHostEdit->setText(s.Server);
    cfgPortEdit->setValue(s.Port);
    cfgTimeoutEdit->setValue(s.Timeout);
    cfgSMTPHostEdit->setText(s.SMTPServer);
    cfgSMTPPortEdit->setValue(s.SMTPPort);
    cfgRetAddressEdit->setText(s.ReturnAddress);
    cfgCAFileEdit->setText(s.CAFile);
}

int ConnectPage::numberOf(SpinEdit* edit)
{
    // What the field shows counts, also when OK is pressed before the field was left.
    edit->interpretText();
    return edit->value();
}

void ConnectPage::takeOver()
{
    Settings& s = *m_s.settings;
    s.SyncServer = SyncHostComboBox->currentText();
    s.SyncPort = numberOf(SyncPortEdit);
    s.SyncTimeout = numberOf(SyncTOutEdit);
    s.User = cfgUserEdit->text();
    s.Pas = cfgPasswordEdit->text();
    s.Server = cfgHostEdit->text();
    s.Port = numberOf(cfgPortEdit);
    s.SMTPServer = cfgSMTPHostEdit->text();
    s.SMTPPort = numberOf(cfgSMTPPortEdit);
    s.ReturnAddress = cfgRetAddressEdit->text();
    s.Timeout = numberOf(cfgTimeoutEdit);
    s.BreakRC = BreakRCCheckBox->isChecked();
    s.CAFile = cfgCAFileEdit->text().trimmed();
}

void ConnectPage::addCaFileRow(QGridLayout* grid, int row)
{
    cfgCAFileEdit = lineEdit(u"cfgCAFileEdit"_s, this);
    cfgCAFileEdit->setPlaceholderText(u"optional: trusted besides the system's"_s);
    CAFileLabel = PageStyle::buddyLabel(u"&CA certificate file"_s, cfgCAFileEdit, this, u"CAFileLabel"_s);
    cfgCAFileButton = new QPushButton(u"..."_s, this);
    cfgCAFileButton->setObjectName(u"cfgCAFileButton"_s);
    cfgCAFileButton->setAccessibleName(u"Browse for a CA certificate file"_s);
    connect(cfgCAFileButton, &QPushButton::clicked, this, [this] {
        OpenFileDialog dialog(u"Certificates (*.pem *.crt *.cer *.der);;All files (*)"_s);
        dialog.setFileName(cfgCAFileEdit->text());
        if (const std::optional<QString> chosen = dialog.run(this, u"CA certificate file"_s))
            cfgCAFileEdit->setText(*chosen);
    });
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(cfgCAFileEdit, 1);
    line->addWidget(cfgCAFileButton);
    grid->addWidget(CAFileLabel, row, Label1Column);
    grid->addLayout(line, row, Field1Column, 1, ColumnCount - Field1Column);
}

bool ConnectPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control && m_wheelGuarded.contains(control) && !control->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
