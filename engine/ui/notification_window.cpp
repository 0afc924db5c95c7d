#include "engine/ui/notification_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QListWidget>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TnudNotifForm* nudNotifForm = nullptr;

namespace {
// Every line one fixed height; the width stays the text's own, so long lines can be scrolled to.
class FixedHeightDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TnudNotifForm::kItemHeight);
        return size;
    }
};
} // namespace

TnudNotifForm::TnudNotifForm(std::function<void(TnudNotifForm&)> afterCreate, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"nudNotifForm"_s);
    setWindowTitle(u"Notifications"_s);
    // Closing this window must never end the program that lives in the tray.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13); // pixels, so it does not grow with the screen's resolution
    setFont(font);

    nudList = new QListWidget(this);
    nudList->setObjectName(u"nudList"_s);
    nudList->setSelectionMode(QAbstractItemView::SingleSelection);
    nudList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    nudList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    nudList->setItemDelegate(new FixedHeightDelegate(nudList));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nudList);
    setFixedSize(kClientWidth, kClientHeight);
    prepare();

    nudNotifForm = this;
    if (afterCreate)
        afterCreate(*this);
}

TnudNotifForm::~TnudNotifForm()
{
    if (nudNotifForm == this)
        nudNotifForm = nullptr;
}

void TnudNotifForm::PostNotification(const QString& line)
{
    if (isVisible()) {
        nudList->addItem(line);
        // A window covered by others would hide the new reminder: it comes to the front, without taking the
        // keyboard from what the user is typing into.
        raise();
        return;
    }
    nudList->clear();
    nudList->addItem(line);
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
    // Everything its first showing needs, done while the program starts, so a notification only has to map it:
    // the style and font resolved, the layout settled, the native window made (not shown).
    ensurePolished();
    nudList->ensurePolished();
    if (layout())
        layout()->activate();
    create();
}

void TnudNotifForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return; // minimised or switched away: the window still stands where it stood
    m_placed = true;
    m_lastPos = pos();
}
