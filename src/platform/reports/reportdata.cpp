// Fetching a report's rows: its data source fed by its parameters, in the
// order the file lists them, on the connection the caller opened for it.
#include "reportengine.h"

#include "reporterror.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"

namespace reports {

namespace {

// Runs one report's own query and leaves the subreports to fetchReportData. The connection is
// looked at only after the None and Given cases, so a report without data gets its empty rows even
// when the connection is null.
Recordset fetchRows(const Report &report, Connection *connection)
{
    const ReportDataSource &source = report.definition().data;
    if (source.kind == ReportDataSource::Kind::None)
        return Recordset();
    if (source.kind == ReportDataSource::Kind::Given)
        throw ReportError(QStringLiteral("The report %1 cannot get its data: its rows are given by the program that shows it.")
                              .arg(report.fileName()));
    if (!connection)
        throw ReportError(QStringLiteral("The report %1 cannot get its data: no database connection.")
                              .arg(report.fileName()));
    ValueList arguments;
    for (int index : source.arguments)
        arguments.append(report.parameterValue(index));
    try {
        if (source.kind == ReportDataSource::Kind::Procedure)
            return connection->call(source.text, arguments);
        return connection->execute(source.text, arguments);
    } catch (const DatabaseError &e) {
        // Rethrown as ReportError, so a failed query reaches the caller as a sentence naming the
        // report.
        throw ReportError(QStringLiteral("The report %1 cannot get its data: %2").arg(report.fileName(), e.description()));
    }
}

} // namespace

ReportData fetchReportData(const Report &report, Connection *connection)
{
    ReportData data;
    data.rows = fetchRows(report, connection);
    // Recurses depth first, one query after another on the same connection. Entry i belongs to
    // report.subreport(i), so a subreport without data still gets an entry, with empty rows.
    for (int i = 0; i < report.subreportCount(); ++i)
        data.subreports.push_back(std::make_unique<ReportData>(fetchReportData(report.subreport(i), connection)));
    return data;
}

ReportDocument runReport(const Report &report, Connection *connection)
{
    return layOutReport(report, fetchReportData(report, connection));
}

} // namespace reports
