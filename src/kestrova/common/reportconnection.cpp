#include "reportconnection.h"

#include "hospitaldb/hospitaldb.h"
#include "platform/data/databaseerror.h"
#include "workstation.h"

std::unique_ptr<Connection> openReportConnection(Workstation &ws, const QString &loginName)
{
    Q_UNUSED(loginName); // the embedded databases have no logins to choose
    if (!ws.hasCurrentUser() || !ws.CurrentUser().Connected())
        throw DatabaseError(QStringLiteral("Nobody is logged in."));
    Connection &user = ws.CurrentUser().SQLConnection();
    auto *embedded = dynamic_cast<SqliteConnection *>(&user);
    if (!embedded)
        throw DatabaseError(QStringLiteral("Reports run on the embedded databases only."));
    hospitaldb::OpenOptions options;
    options.readOnly = true;
    options.clock = embedded->options().clock;
    options.serverName = user.serverName();
    return hospitaldb::open(embedded->options().folder, options);
}

ReportServiceSetup reportServiceSetup(Workstation &ws, QMdiArea *mdiArea, const QString &reportFolder)
{
    ReportServiceSetup setup;
    setup.openConnection = [&ws](const QString &login) { return openReportConnection(ws, login); };
    setup.reportFolder = reportFolder;
    setup.installationSetting = [&ws](const QString &name) { return ws.installationSetting(name); };
    setup.hospitalCompany = [&ws] { return ws.HospitalSettings.HospitalCompany; };
    setup.mdiArea = mdiArea;
    return setup;
}
