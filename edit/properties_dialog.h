// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/ev_grid.h"
#include "edit/open_file_dialog.h"
#include "edit/properties_services.h"
#include "edit/ui_properties_dialog.h"

#include <QDialog>
#include <QIcon>

#include <memory>

class ConnectPage;
class FieldBinder;
class ParamPage;
class StickerPage;

// "Properties": the event list with the page that edits the current event, and the option pages. The event page
// edits the event table in place; the dialog's caller makes Cancel possible by a backup of the table. The frame and
// the event page are the form's; the option pages are forms of their own, added as tabs.
class TcfgForm : public QDialog, public Ui::TcfgForm
{
    Q_OBJECT
public:
    // The parameter panels of the event page, in the order they are stacked.
    enum Panel
    {
        NonePanel,
        AppPanel,
        ShutPanel,
        MMPanel,
        URLPanel,
        StartupPanel,
        PanelCount
    };

    // What choosing a type in the list brings with it.
    struct TypeRow
    {
        Panel panel;
        bool timePicker;  // cfgTimePicker enabled
        bool customSound; // the custom-sound controls enabled
    };
    static TypeRow typeRow(int eventType);

    explicit TcfgForm(const PropertiesServices& services, QWidget* parent = nullptr);
    ~TcfgForm() override;

    // Refreshes the event page after a move of the table's cursor, while the dialog is open and the table holds
    // an event.
    void EvTableAfterScroll();
    // The engine deleted the event under the cursor: the page shows the event now current, or none is left.
    void engineDeletedEvent();

    // Takes the option pages over into the settings and shows the new note on the sticker: the first step after
    // the dialog was accepted. Cancel takes nothing over.
    void takeOverOptions();

    // Handlers.
    void cfgAddButtonClick();
    void cfgRemoveButtonClick();
    void cfgTypeComboChange();
    void cfgShutTypeComboChange();
    void cfgDatePickerChange();
    void cfgDatePickerCloseUp();
    void cfgTimePickerChange();
    void IntervalCheckBoxClick();
    void IBTimePickerChange();
    void IETimePickerChange();
    void cfgRecDBCheckBoxClick();
    void cfgCSButtonClick();
    void cfgCSTestButtonClick();
    void cfgPathButtonClick();
    void cfgHelpButtonClick();
    void ScheduleButtonClick();

    // The event list's title cells: the marker of a column, and a click on one.
    SortMarker EvGridGetBtnParams(int column) const;
    void EvGridTitleBtnClick(int column);

    // The panel in front of the parameter area.
    Panel panelInFront() const;

    // The option pages.
    ParamPage* cfgParamSheet;
    StickerPage* cfgStickerSheet;
    ConnectPage* cfgConnectSheet;
    // The pictures of the four tabs, in page order.
    QList<QIcon> TabsImages;
    // The file dialogs of every browse button of the dialog.
    OpenFileDialog WAVOpenDialog{QStringLiteral("Sound files (*.wav)"), QStringLiteral("wav"),
                                 OpenFileDialog::UsualFolder::Music};
    OpenFileDialog PathOpenDialog{QStringLiteral("All files (*)")};
    // The event list.
    EvGridView* EvGrid;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildEventsPage();
    void connectEventsPage();
    void fillEventsPage();
    void sizeGridColumns();

    // Shows the current event on the page.
    void showCurrentEvent();
    // Brings a panel to the front, enabled, and disables the others.
    void bringToFront(Panel panel);
    void setCustomSoundEnabled(bool enabled);
    void setIntervalFieldsEnabled(bool on);
    void enterNoEventsState();
    // Writes into the current event and posts it, as the date, time and list handlers do.
    template <typename Write> void editAndPost(Write write);
    // The user changed a value of the current event on the page.
    void currentEdited();

    PropertiesServices m_s;
    FieldBinder* m_binder;
    QList<QWidget*> m_wheelGuarded;
};
