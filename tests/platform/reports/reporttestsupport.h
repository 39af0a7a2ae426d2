// Shared by the report engine's tests: a one-table ward log database in a
// temporary folder, record sets built by hand, and reports read from text so
// each layout test states the smallest report that shows its case.
#pragma once

#include "platform/data/sqliteconnection.h"
#include "platform/reports/report.h"
#include "platform/reports/reportengine.h"

#include <QTemporaryDir>
#include <memory>

namespace reporttest {

QString fixturePath(const QString &name);

// STATION.tbWardLog (LogID, DeptName, LogDate, PatientName, Amount, Remarks).
class WardLogDatabase
{
public:
    WardLogDatabase();
    void add(const QString &dept, const QDateTime &date, const QString &patient, const Value &amount,
             const Value &remarks = Value());
    // A read-only connection, as the report service opens one.
    std::unique_ptr<SqliteConnection> reader() const;
    const QString &folder() const { return m_folder; }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<SqliteConnection> m_writer;
    int m_nextId = 1;
};

Recordset makeRows(const QStringList &fields, const QList<ValueList> &rows);

std::unique_ptr<Report> reportFromText(const QByteArray &json, const QString &name = QStringLiteral("Test.RPT"));

// Lays out a report against rows given by hand (subreports get no rows).
ReportDocument layOut(const Report &report, const Recordset &rows);

// Every page's texts joined by " | ", for messages that show what printed.
QString describe(const ReportDocument &doc);

// The items on a page whose text is exactly this, or starts with it.
std::vector<const ReportPageItem *> itemsStartingWith(const ReportDocument &doc, int page, const QString &prefix);

} // namespace reporttest
