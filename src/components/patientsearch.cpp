#include "patientsearch.h"

namespace Quorvant {

clsPatientSearch::clsPatientSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsPatientSearch::InitConnection(Connection &connection, const QString &serverName)
{
    trace("InitConnection");
    if (plannedFalse("InitConnection"))
        return false;
    m_connection = &connection;
    m_applicationServer = serverName;
    setInitialised(true);
    return true;
}

Connection &clsPatientSearch::connection(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return *m_connection;
}

} // namespace Quorvant
