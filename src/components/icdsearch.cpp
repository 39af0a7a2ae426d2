#include "icdsearch.h"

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

Connection &ICDCodeSearch::connection(const char *member) const
{
    requireInitialised(member, "ActiveConnection");
    return *m_connection;
}

} // namespace Fenwyr
