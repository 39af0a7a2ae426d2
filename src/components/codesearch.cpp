#include "codesearch.h"

#include "componenterror.h"

namespace Dalmoret {

clsCodeSearch::clsCodeSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

void clsCodeSearch::setMTS_Server(const QString &serverName)
{
    trace("MTS_Server");
    m_mtsServer = serverName;
}

void clsCodeSearch::setSearchMode(bool on)
{
    trace("SearchMode");
    m_searchMode = on;
}

void clsCodeSearch::Initialize_Classes()
{
    trace("Initialize_Classes");
    m_classesReady = true;
}

void clsCodeSearch::setConnection(Connection &connection)
{
    trace("Connection");
    m_connection = &connection;
}

void clsCodeSearch::setCompanyName(const QString &name)
{
    trace("CompanyName");
    m_companyName = name;
}

Connection &clsCodeSearch::connection(const char *member) const
{
    if (!m_classesReady)
        requireInitialised(member, "Initialize_Classes");
    requireInitialised(member, "Connection");
    return *m_connection;
}

} // namespace Dalmoret
