#include "listgeneric.h"

namespace prjSelbrin {

clsListGeneric::clsListGeneric(ComponentFactory &factory, const QString &serverName)
    : DrugPickList(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsListGeneric::InitConnection(const QString &connectionString)
{
    return acceptConnectionString("InitConnection", connectionString);
}

} // namespace prjSelbrin
