#include "edit/page_style.h"

#include "engine/event_record.h"
#include "engine/event_texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace PageStyle {

QString plainCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out.append(u'&');
                ++i;
            }
            continue;
        }
        out.append(caption[i]);
    }
    return out;
}

QWidget* heading(const QString& caption, QWidget* parent, const QString& labelName)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(plainCaption(caption), row);
    label->setTextFormat(Qt::PlainText);
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* rule = new QFrame(row);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(label);
    layout->addWidget(rule, 1);
    return row;
}

QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent, const QString& name)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QToolButton* pictureButton(EditPictures::Picture picture, const QString& hint, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(EditPictures::icon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

const QStringList& typeItems()
{
    return eventTypeNames();
}

const QStringList& shutTypeItems()
{
    return EventTexts::shutTypeNames();
}

} // namespace PageStyle
