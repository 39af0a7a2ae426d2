// Quorvant.clsPatientSearch: patients, admissions, out-patient registrations
// and rooms of the hospital. It works on the connection the workstation
// hands it at start-up.
#pragma once

#include "components/component.h"

class Connection;

namespace Quorvant {

class clsPatientSearch : public Component
{
public:
    static constexpr const char *kProgId = "Quorvant.clsPatientSearch";
    clsPatientSearch(ComponentFactory &factory, const QString &serverName);

    // The connection and the application server; False when the component
    // cannot work with them.
    bool InitConnection(Connection &connection, const QString &serverName);

protected:
    // The connection given by InitConnection; raises before it.
    Connection &connection(const char *member) const;

private:
    Connection *m_connection = nullptr;
    QString m_applicationServer;
};

} // namespace Quorvant
