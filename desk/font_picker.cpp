// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/font_picker.h"

#include "desk/desk_style.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {
// Holds the answerer in a function-local static, so one answerer serves every FontPicker; it
// starts empty, which makes run show the window.
FontPicker::Answerer& fontAnswerer()
{
    static FontPicker::Answerer a;
    return a;
}

ColorPicker::Answerer& colorAnswerer()
{
    static ColorPicker::Answerer a;
    return a;
}

// `name` is only a translation source; it is passed through tr() when the list is filled.
struct NamedColor
{
    const char* name; // translated when shown
    QRgb rgb;
};

// The sixteen colours a font dialog traditionally offers.
constexpr std::array<NamedColor, 16> kFontColors{{
    {QT_TRANSLATE_NOOP("FontColorDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("FontColorDialog", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("FontColorDialog", "White"), 0xFFFFFF},
}};

// Draws a grey-outlined square of `color` on a transparent 16×16 pixmap, leaving a transparent
// margin around it.
QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(color);
    painter.drawRect(1, 1, 13, 13);
    return QIcon(pixmap);
}

// Combines a QFontDialog embedded as an ordinary child widget with a colour combo box and one
// OK/Cancel box; choice() reads the result from both.
class FontColorDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(FontColorDialog)

public:
    FontColorDialog(QWidget* parent, const FontChoice& current) : QDialog(parent)
    {
        setWindowTitle(tr("Font"));
        setObjectName(u"FontDialog"_s);

        m_fonts = new QFontDialog(this);
        m_fonts->setObjectName(u"FontChooser"_s);
        // Turns the font dialog into a plain widget, so it sits inside this layout instead of
        // opening as a window of its own.
        m_fonts->setWindowFlags(Qt::Widget);
        // Removes its own buttons because the button box below supplies them; the non-native form
        // is the one that can be embedded.
        m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        m_fonts->setCurrentFont(current.font);
        // The chooser is a dialog of its own: Escape inside it would close only it, leaving an empty frame.
        connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);
        connect(m_fonts, &QDialog::accepted, this, &QDialog::accept);
        // Enter in the chooser's edits and lists reaches the chooser, which has no button of its own to press
        // and swallows it: take it for OK, as Enter is everywhere else in the dialog.
        m_fonts->installEventFilter(this);

        m_colors = new QComboBox(this);
        m_colors->setObjectName(u"FontColorCombo"_s);
        for (const NamedColor& named : kFontColors)
            m_colors->addItem(swatch(QColor(named.rgb)), tr(named.name), QColor(named.rgb));
        // Compares against the list in RGB form, so a colour held in another colour spec still
        // matches its entry. For example, 0x123456 matches nothing, so a "Custom" item is appended
        // at index 16 and selected.
        int index = m_colors->findData(current.color.toRgb());
        if (index < 0) {
            m_colors->addItem(swatch(current.color), tr("Custom"), current.color);
            index = m_colors->count() - 1;
        }
        m_colors->setCurrentIndex(index);
        auto* colorLabel = new QLabel(tr("Colo&r:"), this);
        colorLabel->setBuddy(m_colors);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(colorLabel);
        colorRow->addWidget(m_colors);
        colorRow->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_fonts);
        layout->addLayout(colorRow);
        layout->addWidget(buttons);
    }

    // The colour comes from the selected item's data, not its caption, so a "Custom" entry returns
    // the exact colour it was built with.
    FontChoice choice() const { return {m_fonts->currentFont(), m_colors->currentData().value<QColor>()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_fonts && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Ignores the keypad flag, so the keypad's Enter counts as plain Enter; Shift or Ctrl
            // with Enter still reaches the chooser.
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (enter && modifiers == Qt::NoModifier) {
                accept();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    QFontDialog* m_fonts;
    QComboBox* m_colors;
};
} // namespace

std::optional<FontChoice> FontPicker::run(QWidget* parent, const FontChoice& current)
{
    // With an answerer set, no dialog is built and the answerer's result is returned as it stands.
    if (fontAnswerer())
        return fontAnswerer()(current);
    // A QPointer is used because exec() runs a nested event loop, and the parent may be destroyed
    // there and take the dialog with it; the pointer then becomes null.
    QPointer<FontColorDialog> dialog = new FontColorDialog(parent, current);
    dialog->setWindowModality(Qt::WindowModal); // the tray menu stays usable meanwhile
    // Sizes the dialog before centring it, so the centring uses its real size.
    dialog->adjustSize();
    DeskStyle::centreOnScreen(*dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A dialog destroyed during exec() counts as Cancel.
    if (!dialog)
        return std::nullopt;
    std::optional<FontChoice> result;
    if (accepted)
        result = dialog->choice();
    // Deleted here because its parent would otherwise keep it until the parent itself is
    // destroyed.
    delete dialog;
    return result;
}

// Replaces the answerer for every later run; an empty function brings the window back.
void FontPicker::setAnswerer(Answerer answerer)
{
    fontAnswerer() = std::move(answerer);
}

std::optional<QColor> ColorPicker::run(QWidget* parent, const QColor& current)
{
    if (colorAnswerer())
        return colorAnswerer()(current);
    QPointer<QColorDialog> dialog = new QColorDialog(current, parent);
    dialog->setWindowTitle(QCoreApplication::translate("FontColorDialog", "Color"));
    dialog->setWindowModality(Qt::WindowModal); // the tray menu stays usable meanwhile
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    std::optional<QColor> result;
    // An accepted dialog with no valid selected colour is returned as Cancel.
    if (accepted && dialog->selectedColor().isValid())
        result = dialog->selectedColor();
    delete dialog;
    return result;
}

void ColorPicker::setAnswerer(Answerer answerer)
{
    colorAnswerer() = std::move(answerer);
}
