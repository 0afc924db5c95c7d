#pragma once

#include "edit/properties_services.h"

#include <QStringList>
#include <QWidget>

class PictureView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QLabel;
class QLineEdit;
class SpinEdit;

// The "Connection" page of the Properties dialog: the mail servers, the time server and the dial-up rule. It
// edits copies: the settings take the values over only when the dialog is accepted.
class ConnectPage : public QWidget
{
    Q_OBJECT
public:
    // The bounds of the number fields.
    static constexpr int kPortMax = 10000;
    static constexpr int kTimeoutMin = 1;
    static constexpr int kTimeoutMax = 5;
    // The password box takes at most this many characters.
    static constexpr int kPasswordMax = 50;

    // The public time servers offered in the host list (all serve the Time Protocol on TCP port 37); the list's
    // own text before the setting is loaded is the last of them.
    static const QStringList& timeServers();

    ConnectPage(const PropertiesServices& services, QWidget* parent = nullptr);

    // Loads the controls from the settings.
    void fill();
    // Takes the controls over into the settings (OK). The number fields count as they would once left: an
    // empty field as its lower bound.
    void takeOver();

    // "Incoming mail".
    PictureView* Image1;
    QLabel* UserLabel;
    QLineEdit* cfgUserEdit;
    QLabel* PasLabel;
    QLineEdit* cfgPasswordEdit;
    QLabel* HostLabel;
    QLineEdit* cfgHostEdit;
    QLabel* PortLabel;
    SpinEdit* cfgPortEdit;
    // "Outcoming mail".
    PictureView* Image2;
    QLabel* MMRetAddress;
    QLineEdit* cfgRetAddressEdit;
    QLabel* Label2;
    QLineEdit* cfgSMTPHostEdit;
    QLabel* Label3;
    SpinEdit* cfgSMTPPortEdit;
    // "Mail servers timeout".
    PictureView* Image3;
    QLabel* ToLabel;
    SpinEdit* cfgTimeoutEdit;
    QLabel* TominLabel;
    // "Time synchronization".
    PictureView* Image4;
    QLabel* SyncHostLabel;
    QComboBox* SyncHostComboBox;
    QLabel* SyncPortLabel;
    SpinEdit* SyncPortEdit;
    QLabel* SyncTOutLabel;
    SpinEdit* SyncTOutEdit;
    QLabel* SyncTominLabel;
    // "Remote connection".
    PictureView* Image5;
    QCheckBox* BreakRCCheckBox;
    // The optional certificate authority file (setting CAFile), made by addCaFileRow.
    QLabel* CAFileLabel = nullptr;
    QLineEdit* cfgCAFileEdit = nullptr;
    QPushButton* cfgCAFileButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int numberOf(SpinEdit* edit);
    // The "CA certificate file" line below the incoming and outgoing mail groups: a path and its browse button.
    void addCaFileRow(QGridLayout* grid, int row);

    PropertiesServices m_s;
    QList<QWidget*> m_wheelGuarded;
};
