#include "listgeneric.h"

#include "componentconnection.h"

namespace prjSelbrin {

clsListGeneric::clsListGeneric(ComponentFactory &factory, const QString &serverName)
    : DrugPickList(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsListGeneric::InitConnection(const QString &connectionString)
{
    trace("InitConnection");
    if (plannedFalse("InitConnection") || !components::canOpen(connectionString))
        return false;
    m_connectionString = connectionString;
    setInitialised(true);
    return true;
}

QString clsListGeneric::connectionString(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return m_connectionString;
}

} // namespace prjSelbrin
