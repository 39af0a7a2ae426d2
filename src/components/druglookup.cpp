#include "druglookup.h"

namespace prjBastel {

clsDrug::clsDrug(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsDrug::InitConnect(const QString &connectionString) { return acceptConnectionString("InitConnect", connectionString); }

} // namespace prjBastel
