// Running a report: fetch its rows (and its subreports' rows) through a
// Connection, then lay the bands out into pages. The two steps are apart so
// the rows can be fetched once and laid out again, and so each can be timed.
#pragma once

#include "report.h"
#include "reportdocument.h"
#include "platform/data/recordset.h"

#include <memory>
#include <vector>

class Connection;

namespace reports {

struct ReportData
{
    Recordset rows;
    std::vector<std::unique_ptr<ReportData>> subreports; // in the definition's order
};

// Throws ReportError naming the report when a query fails; the connection
// may be null for a report (and subreports) without data.
ReportData fetchReportData(const Report &report, Connection *connection);

// Throws ReportError when the rows lack a field the report shows.
ReportDocument layOutReport(const Report &report, const ReportData &data);

ReportDocument runReport(const Report &report, Connection *connection);

} // namespace reports
