// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/properties_services.h"
#include "edit/ui_connect_page.h"

#include <QStringList>
#include <QWidget>

class PictureView;

// The "Connection" page of the Properties dialog: the mail servers, the time server, the dial-up rule and the
// calendar server. It
// edits copies: the settings take the values over only when the dialog is accepted.
class ConnectPage : public QWidget, public Ui::ConnectPage
{
    Q_OBJECT
public:
    // The bounds of the number fields.
    static constexpr int kPortMax = 65535;
    static constexpr int kTimeoutMin = 1;
    static constexpr int kTimeoutMax = 5;
    // The password box takes at most this many characters.
    static constexpr int kPasswordMax = 50;
    // Minutes between two calendar syncs: at most one a week.
    static constexpr int kCalDavEveryMax = 7 * 24 * 60;

    // The public time servers offered in the host list (all serve the Time Protocol on TCP port 37); the list's
    // own text before the setting is loaded is the last of them.
    static const QStringList& timeServers();

    ConnectPage(const PropertiesServices& services, QWidget* parent = nullptr);

    // Loads the controls from the settings.
    void fill();
    // Takes the controls over into the settings (OK). The number fields count as they would once left: an
    // empty field as its lower bound.
    void takeOver();

    // The pictures of the five groups.
    PictureView* Image1;
    PictureView* Image2;
    PictureView* Image3;
    PictureView* Image4;
    PictureView* Image5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int numberOf(SpinEdit* edit);
    // Browse for the "CA certificate file" (trusted besides the system's authorities).
    void cfgCAFileButtonClick();

    PropertiesServices m_s;
    QList<QWidget*> m_wheelGuarded;
};
