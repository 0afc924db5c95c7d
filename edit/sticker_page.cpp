#include "edit/sticker_page.h"

using namespace Qt::StringLiterals;

StickerPage::StickerPage(const PropertiesServices& services, QWidget* parent) : QWidget(parent), m_s(services)
{
    setObjectName(u"cfgStickerSheet"_s);
}
