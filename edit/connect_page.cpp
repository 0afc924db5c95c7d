#include "edit/connect_page.h"

using namespace Qt::StringLiterals;

ConnectPage::ConnectPage(const PropertiesServices& services, QWidget* parent) : QWidget(parent), m_s(services)
{
    setObjectName(u"cfgConnectSheet"_s);
}
