// Fenwyr.ICDCodeSearch: the diagnosis code list.
#pragma once

#include "components/component.h"

class Connection;

namespace Fenwyr {

class ICDCodeSearch : public Component
{
public:
    static constexpr const char *kProgId = "Fenwyr.ICDCodeSearch";
    ICDCodeSearch(ComponentFactory &factory, const QString &serverName);

    void setActiveConnection(Connection &connection);

protected:
    Connection &connection(const char *member) const;

private:
    Connection *m_connection = nullptr;
};

} // namespace Fenwyr
