#include "druglookup.h"

#include "componentconnection.h"

namespace prjBastel {

clsDrug::clsDrug(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsDrug::InitConnect(const QString &connectionString)
{
    trace("InitConnect");
    if (plannedFalse("InitConnect") || !components::canOpen(connectionString))
        return false;
    m_connectionString = connectionString;
    setInitialised(true);
    return true;
}

QString clsDrug::connectionString(const char *member) const
{
    requireInitialised(member, "InitConnect");
    return m_connectionString;
}

} // namespace prjBastel
