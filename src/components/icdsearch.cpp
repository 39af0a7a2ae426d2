#include "icdsearch.h"

#include "icdcodelist.h"
#include "platform/forms/dialogs.h"

namespace Fenwyr {

ICDCodeSearch::ICDCodeSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

void ICDCodeSearch::setActiveConnection(Connection &connection)
{
    trace("ActiveConnection");
    m_connection = &connection;
    setInitialised(true);
}

bool ICDCodeSearch::ValidateICDCode()
{
    trace("ValidateICDCode");
    frmICDCodeList list(connection("ValidateICDCode"));
    Dialogs::current().showModal(list);
    if (!list.picked())
        return false;
    m_code = list.code();
    m_description = list.description();
    return true;
}

Connection &ICDCodeSearch::connection(const char *member) const
{
    requireInitialised(member, "ActiveConnection");
    return *m_connection;
}

} // namespace Fenwyr
