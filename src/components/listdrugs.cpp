#include "listdrugs.h"

#include "componentconnection.h"
#include "componentfactory.h"

namespace prjTovimar {

namespace {
const QString kSharedConnection = QStringLiteral("prjTovimar.clsListDrugs/ConnectionString");
}

clsListDrugs::clsListDrugs(ComponentFactory &factory, const QString &serverName)
    : DrugPickList(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsListDrugs::InitConnection(const QString &connectionString)
{
    trace("InitConnection");
    if (plannedFalse("InitConnection") || !components::canOpen(connectionString))
        return false;
    factory().setClassState(kSharedConnection, connectionString);
    return true;
}

void clsListDrugs::setDrugsORCSR(bool drugs)
{
    trace("DrugsORCSR");
    m_drugs = drugs;
}

bool clsListDrugs::isInitialised() const { return !factory().classState(kSharedConnection).toString().isEmpty(); }

QString clsListDrugs::sharedConnectionString(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return factory().classState(kSharedConnection).toString();
}

} // namespace prjTovimar
