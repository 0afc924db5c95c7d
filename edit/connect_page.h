#pragma once

#include "edit/properties_services.h"

#include <QWidget>

// The "Connection" page of the Properties dialog: the mail servers, the time server and the dial-up rule.
class ConnectPage : public QWidget
{
    Q_OBJECT
public:
    ConnectPage(const PropertiesServices& services, QWidget* parent = nullptr);

private:
    PropertiesServices m_s;
};
