// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/notification_window.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kNameRole = Qt::UserRole;
constexpr int kSoundRole = Qt::UserRole + 1;
constexpr int kSnoozeChoices[] = {5, 10, 15, 30, 60};

// The choice shown for a number of minutes: the nearest one not longer, the shortest below them all.
int choiceFor(int minutes)
{
    int chosen = kSnoozeChoices[0];
    for (int choice : kSnoozeChoices) {
        if (choice <= minutes)
            chosen = choice;
    }
    return chosen;
}

// Every line one fixed height; a line too long for the window is shortened in its middle, so that its start (the
// event's name) and its end (the time) both show; the whole line is its tooltip.
class FixedHeightDelegate final : public QStyledItemDelegate
{
public:
    explicit FixedHeightDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TnudNotifForm::kItemHeight);
        size.setWidth(qMin(size.width(), m_list->viewport()->width()));
        return size;
    }

private:
    QListWidget* m_list;
};
} // namespace

TnudNotifForm::TnudNotifForm(std::function<void(TnudNotifForm&)> afterCreate, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"nudNotifForm"_s);
    setWindowTitle(tr("Notifications"));
    // Closing this window must never end the program that lives in the tray.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13); // pixels, so it does not grow with the screen's resolution
    setFont(font);

    setFixedWidth(kClientWidth); // the list and its controls are made, and the height taken, when it is prepared

    if (afterCreate)
        afterCreate(*this);
}

void TnudNotifForm::addLine(const QString& line)
{
    auto* item = new QListWidgetItem(line, nudList);
    item->setToolTip(line);
}

void TnudNotifForm::PostNotification(const QString& line)
{
    if (isVisible()) {
        addLine(line);
        // A window covered by others would hide the new reminder: it comes to the front, without taking the
        // keyboard from what the user is typing into.
        raise();
        return;
    }
    prepare();
    nudList->clear();
    snoozeButton->setEnabled(false);
    addLine(line);
    if (m_placed) {
        move(m_lastPos);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->geometry().center());
        setGeometry(area);
    }
    show();
    raise();
    activateWindow();
    // Out to the window system now, not when the event loop next runs: a sound or a save may come first.
    QGuiApplication::sync();
}

void TnudNotifForm::prepare()
{
    // Everything its first showing needs, so a notification only has to map it: the style and font resolved,
    // the text measured and the layout settled, the native window made (not shown). Not while the program
    // starts: measuring text loads the font machinery, which an idle program does not need.
    if (m_prepared)
        return;
    m_prepared = true;
    // The list and its buttons too: a program that only waits keeps none of their code in memory.
    nudList = new QListWidget(this);
    nudList->setObjectName(u"nudList"_s);
    nudList->setSelectionMode(QAbstractItemView::SingleSelection);
    nudList->setAccessibleName(tr("Notifications"));
    nudList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nudList->setTextElideMode(Qt::ElideMiddle);
    nudList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    nudList->setItemDelegate(new FixedHeightDelegate(nudList));
    connect(nudList, &QListWidget::itemClicked, this, &TnudNotifForm::acknowledged);
    connect(nudList, &QListWidget::itemActivated, this, &TnudNotifForm::acknowledged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(nudList);
    // As high as a whole number of lines: the last one shown is never cut in half.
    const int frame = 2 * nudList->frameWidth();
    nudList->setFixedSize(kClientWidth, frame + (kClientHeight - frame) / kItemHeight * kItemHeight);
    addSnoozeControls(layout);
    // Escape hides it, as the close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    ensurePolished();
    nudList->ensurePolished();
    setFixedSize(kClientWidth, sizeHint().height());
    layout->activate();
    create();
}

void TnudNotifForm::addSnoozeControls(QLayout* layout)
{
    snoozeChoice = new QComboBox(this);
    snoozeChoice->setObjectName(u"snoozeChoice"_s);
    for (int minutes : kSnoozeChoices)
        snoozeChoice->addItem(minutes == 60 ? tr("1 hour") : tr("%1 minutes").arg(minutes), minutes);
    snoozeButton = new QPushButton(tr("&Snooze"), this);
    snoozeButton->setObjectName(u"snoozeButton"_s);
    snoozeButton->setEnabled(false);
    setSnoozeMinutes(m_snoozeMinutes);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    bar->addStretch();
    bar->addWidget(snoozeChoice);
    bar->addWidget(snoozeButton);
    static_cast<QVBoxLayout*>(layout)->addLayout(bar);
    connect(snoozeButton, &QPushButton::clicked, this, &TnudNotifForm::snoozeButtonClick);
}

void TnudNotifForm::setSnoozeMinutes(int minutes)
{
    m_snoozeMinutes = minutes;
    if (snoozeChoice)
        snoozeChoice->setCurrentIndex(snoozeChoice->findData(choiceFor(minutes)));
}

int TnudNotifForm::snoozeMinutes() const
{
    return snoozeChoice ? snoozeChoice->currentData().toInt() : choiceFor(m_snoozeMinutes);
}

void TnudNotifForm::PostNotification(const QString& line, const QString& eventName, const QString& customSound)
{
    PostNotification(line);
    QListWidgetItem* item = nudList->item(nudList->count() - 1);
    item->setData(kNameRole, eventName);
    item->setData(kSoundRole, customSound);
    snoozeButton->setEnabled(true);
}

void TnudNotifForm::snoozeButtonClick()
{
    QListWidgetItem* item = nudList->currentItem();
    if (!item || !item->data(kNameRole).isValid()) {
        item = nullptr;
        for (int i = nudList->count() - 1; i >= 0 && !item; --i) {
            if (nudList->item(i)->data(kNameRole).isValid())
                item = nudList->item(i);
        }
    }
    if (!item)
        return;
    const QString name = item->data(kNameRole).toString();
    const QString sound = item->data(kSoundRole).toString();
    // The line is dealt with: it comes back later as an event of its own.
    delete item;
    if (nudList->count() == 0)
        hide();
    emit acknowledged();
    emit snoozeRequested(name, sound, snoozeMinutes());
}

void TnudNotifForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return; // minimised or switched away: the window still stands where it stood
    m_placed = true;
    m_lastPos = pos();
    emit acknowledged();
}
