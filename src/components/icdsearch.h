// Fenwyr.ICDCodeSearch: the diagnosis code list of the hospital's ICD-10
// code file, shown as the component's own pick list.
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

    // Shows the code list; True when the user picked a code, which ICDCode
    // and ICDDescription then give.
    bool ValidateICDCode();
    const QString &ICDCode() const { return m_code; }
    const QString &ICDDescription() const { return m_description; }

protected:
    Connection &connection(const char *member) const;

private:
    Connection *m_connection = nullptr;
    QString m_code;
    QString m_description;
};

} // namespace Fenwyr
