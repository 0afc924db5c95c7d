#pragma once

#include "edit/properties_services.h"

#include <QWidget>

// The "Parameters" page of the Properties dialog: the chimes and the sound and notification of events.
class ParamPage : public QWidget
{
    Q_OBJECT
public:
    ParamPage(const PropertiesServices& services, QWidget* parent = nullptr);

private:
    PropertiesServices m_s;
};
