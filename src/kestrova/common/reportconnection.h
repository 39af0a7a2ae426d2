// How a logged-in workstation gives the report service what it needs: the
// report engine's own read-only connection to the current user's server and
// databases, the report login from the installation settings, the
// hospital's name and the main window's MDI area.
//
//     ReportService reports(ws.CurrentReport, reportServiceSetup(ws, mdiArea, reportFolder));
#pragma once

#include "reportservice.h"

class Workstation;

// Throws DatabaseError when the current user has no connection or the
// databases cannot be opened. The connection is the current user's
// read-only sibling (Connection::openReadOnlySibling); the embedded
// databases know no logins.
std::unique_ptr<Connection> openReportConnection(Workstation &ws, const QString &loginName);

ReportServiceSetup reportServiceSetup(Workstation &ws, QMdiArea *mdiArea, const QString &reportFolder);
