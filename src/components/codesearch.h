// Dalmoret.clsCodeSearch: the hospital's code search lists (doctors, diets,
// other-revenue services, ...). Start-up names the application server, sets
// the search mode, lets it build its classes, then gives it the connection
// and the hospital's name for its list headings.
#pragma once

#include "components/component.h"

class Connection;

namespace Dalmoret {

class clsCodeSearch : public Component
{
public:
    static constexpr const char *kProgId = "Dalmoret.clsCodeSearch";
    clsCodeSearch(ComponentFactory &factory, const QString &serverName);

    void setMTS_Server(const QString &serverName);
    void setSearchMode(bool on);
    void Initialize_Classes();
    void setConnection(Connection &connection);
    void setCompanyName(const QString &name);

    const QString &MTS_Server() const { return m_mtsServer; }
    bool SearchMode() const { return m_searchMode; }
    const QString &CompanyName() const { return m_companyName; }

    // Classes built and a connection given.
    bool isInitialised() const override { return m_classesReady && m_connection; }

protected:
    Connection &connection(const char *member) const;

private:
    QString m_mtsServer;
    bool m_searchMode = false;
    bool m_classesReady = false;
    Connection *m_connection = nullptr;
    QString m_companyName;
};

} // namespace Dalmoret
