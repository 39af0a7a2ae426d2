/*
 * Builds small inputs for report tests and reads back the resulting layouts. WardLogDatabase fills
 * a database file through one writing connection and hands out separate read-only ones to run a
 * report against. The remaining helpers need no database: a report parsed from JSON and rows built
 * by hand meet in layOut, and the resulting document can be printed as text or searched for items.
 */
#include "reporttestsupport.h"

#include "platform/reports/reportfile.h"

namespace reporttest {

QString fixturePath(const QString &name)
{
    return QStringLiteral(KESTROVA_REPORT_FIXTURES) + u'/' + name;
}

WardLogDatabase::WardLogDatabase()
{
    m_folder = m_dir.path();
    SqliteOptions options;
    options.folder = m_folder;
    options.databases = {QStringLiteral("STATION")};
    // The temporary folder starts empty, so the database has to be created here. reader() leaves
    // this option alone and opens what the constructor made.
    options.createMissing = true;
    m_writer = std::make_unique<SqliteConnection>(options);
    m_writer->executeScript(QStringLiteral(
        "CREATE TABLE STATION..tbWardLog (LogID INTEGER PRIMARY KEY, DeptName VARCHAR(30), LogDate DATETIME,"
        " PatientName VARCHAR(60), Amount NUMERIC, Remarks VARCHAR(500));"));
}

void WardLogDatabase::add(const QString &dept, const QDateTime &date, const QString &patient, const Value &amount,
                          const Value &remarks)
{
    // The insert names no columns, so the values must stay in the order of the CREATE TABLE above.
    // LogID counts up from 1 in the order of the calls.
    m_writer->execute(QStringLiteral("INSERT INTO STATION..tbWardLog VALUES (?, ?, ?, ?, ?, ?)"),
                      {m_nextId++, dept, date, patient, amount, remarks});
}

// The caller owns the connection but must finish with it while this object lives, since the folder
// is deleted along with it.
std::unique_ptr<SqliteConnection> WardLogDatabase::reader() const
{
    SqliteOptions options;
    options.folder = m_folder;
    options.databases = {QStringLiteral("STATION")};
    options.readOnly = true;
    return std::make_unique<SqliteConnection>(options);
}

Recordset makeRows(const QStringList &fields, const QList<ValueList> &rows)
{
    Recordset rs(fields);
    for (const ValueList &row : rows)
        rs.appendRow(row);
    return rs;
}

std::unique_ptr<Report> reportFromText(const QByteArray &json, const QString &name)
{
    return std::make_unique<Report>(reports::parseReportFile(json, name, QStringLiteral(KESTROVA_REPORT_FIXTURES)));
}

ReportDocument layOut(const Report &report, const Recordset &rows)
{
    reports::ReportData data;
    data.rows = rows;
    // Adds one empty entry per subreport, so that the list is as long as the report's own.
    for (int i = 0; i < report.subreportCount(); ++i)
        data.subreports.push_back(std::make_unique<reports::ReportData>());
    return reports::layOutReport(report, data);
}

QString describe(const ReportDocument &doc)
{
    QStringList pages;
    for (int p = 0; p < doc.pageCount(); ++p)
        pages.append(QStringLiteral("page %1: ").arg(p + 1) + doc.texts(p).join(QStringLiteral(" | ")));
    return pages.join(u'\n');
}

// The pointers lead into doc.pages, so the document must outlive them and its pages must not
// change meanwhile. Items that are not text are passed over.
std::vector<const ReportPageItem *> itemsStartingWith(const ReportDocument &doc, int page, const QString &prefix)
{
    std::vector<const ReportPageItem *> out;
    for (const ReportPageItem &item : doc.pages.at(size_t(page)))
        if (item.kind == ReportPageItem::Kind::Text && item.text.startsWith(prefix))
            out.push_back(&item);
    return out;
}

} // namespace reporttest
