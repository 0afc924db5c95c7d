// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/connect_page.h"

#include "settings/settings.h"
#include "edit/edit_pictures.h"
#include "edit/open_file_dialog.h"
#include "edit/spin_edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A group's picture, shown in the place the form keeps for it.
PictureView* placePicture(QWidget* place, EditPictures::Picture which, const QString& name)
{
    auto* view = new PictureView(which, place->minimumWidth(), place);
    view->setObjectName(name);
    view->setAccessibleName(place->accessibleName());
    place->layout()->addWidget(view);
    return view;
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
    setupUi(this);
    Image1 = placePicture(Image1Slot, EditPictures::Picture::IncomingMail, u"Image1"_s);
    Image2 = placePicture(Image2Slot, EditPictures::Picture::OutgoingMail, u"Image2"_s);
    Image3 = placePicture(Image3Slot, EditPictures::Picture::MailTimeout, u"Image3"_s);
    Image4 = placePicture(Image4Slot, EditPictures::Picture::TimeSync, u"Image4"_s);
    Image5 = placePicture(Image5Slot, EditPictures::Picture::RemoteConnection, u"Image5"_s);
    for (SpinEdit* port : {cfgPortEdit, cfgSMTPPortEdit, SyncPortEdit})
        port->setRange(0, kPortMax);
    for (SpinEdit* timeout : {cfgTimeoutEdit, SyncTOutEdit})
        timeout->setRange(kTimeoutMin, kTimeoutMax);
    cfgCalDavEveryEdit->setRange(0, kCalDavEveryMax);
    // One star for every character, whatever the desktop's style would draw.
    cfgPasswordEdit->setStyleSheet(u"QLineEdit { lineedit-password-character: 42; }"_s);
    // The list stays the five servers: a typed name is used, not added to it.
    SyncHostComboBox->addItems(timeServers());
    SyncHostComboBox->setCurrentIndex(static_cast<int>(timeServers().size()) - 1);
    // The field typed into is named as its list is, after the label.
    SyncHostComboBox->lineEdit()->setAccessibleName(SyncHostLabel->text().remove(u'&'));

    connect(cfgCAFileButton, &QPushButton::clicked, this, &ConnectPage::cfgCAFileButtonClick);
    connect(cfgCalDavSyncButton, &QPushButton::clicked, this, [this] {
        if (!m_s.requestCalendarSync)
            return;
        m_s.requestCalendarSync();
        cfgCalDavStatusLabel->setText(
            tr("The calendar is synced as soon as this dialog closes, with the settings it leaves."));
    });

    // A wheel turned over a number or the host list on the way elsewhere does not change it unseen.
    m_wheelGuarded = {cfgPortEdit,  cfgSMTPPortEdit, cfgTimeoutEdit,    SyncHostComboBox,
                      SyncPortEdit, SyncTOutEdit,    cfgCalDavEveryEdit};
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
    cfgCalDavUrlEdit->setText(s.CalDavUrl);
    cfgCalDavUserEdit->setText(s.CalDavUser);
    cfgCalDavPasEdit->setText(s.CalDavPas);
    cfgCalDavEveryEdit->setValue(s.CalDavEvery);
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
    s.CalDavUrl = cfgCalDavUrlEdit->text().trimmed();
    s.CalDavUser = cfgCalDavUserEdit->text();
    s.CalDavPas = cfgCalDavPasEdit->text();
    s.CalDavEvery = numberOf(cfgCalDavEveryEdit);
}

void ConnectPage::cfgCAFileButtonClick()
{
    OpenFileDialog dialog(tr("Certificates (*.pem *.crt *.cer *.der);;All files (*)"));
    dialog.setFileName(cfgCAFileEdit->text().trimmed());
    if (const std::optional<QString> chosen = dialog.run(this, tr("CA certificate file")))
        cfgCAFileEdit->setText(*chosen);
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
