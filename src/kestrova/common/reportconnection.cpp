/*
 * Connects a Workstation to the report service: one function opens the report's connection, the
 * other packs that opener and the settings into callbacks.
 */
#include "reportconnection.h"

#include "workstation.h"

#include "platform/data/databaseerror.h"

std::unique_ptr<Connection> openReportConnection(Workstation &ws, const QString &loginName)
{
    Q_UNUSED(loginName); // the embedded databases have no logins to choose
    // The order of the tests matters: CurrentUser() is asked for its connection only once there is
    // a current user.
    if (!ws.hasCurrentUser() || !ws.CurrentUser().Connected())
        throw DatabaseError(QStringLiteral("Nobody is logged in."));
    return ws.CurrentUser().SQLConnection().openReadOnlySibling();
}

ReportServiceSetup reportServiceSetup(Workstation &ws, QMdiArea *mdiArea, const QString &reportFolder)
{
    ReportServiceSetup setup;
    // The callbacks hold ws by reference and read it when called, so ws must outlive every copy of
    // the setup.
    setup.openConnection = [&ws](const QString &login) { return openReportConnection(ws, login); };
    setup.reportFolder = reportFolder;
    setup.installationSetting = [&ws](const QString &name) { return ws.installationSetting(name); };
    setup.hospitalCompany = [&ws] { return ws.HospitalSettings.HospitalCompany; };
    setup.mdiArea = mdiArea;
    return setup;
}
