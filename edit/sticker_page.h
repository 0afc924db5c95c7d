#pragma once

#include "edit/properties_services.h"

#include <QWidget>

// The "Sticker" page of the Properties dialog: the desktop note, its font and colour.
class StickerPage : public QWidget
{
    Q_OBJECT
public:
    StickerPage(const PropertiesServices& services, QWidget* parent = nullptr);

private:
    PropertiesServices m_s;
};
