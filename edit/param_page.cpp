#include "edit/param_page.h"

using namespace Qt::StringLiterals;

ParamPage::ParamPage(const PropertiesServices& services, QWidget* parent) : QWidget(parent), m_s(services)
{
    setObjectName(u"cfgParamSheet"_s);
}
