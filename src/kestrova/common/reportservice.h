// The report service every subsystem with printed output calls, in one
// order: fill the values, Open_Report; Open_Subreport for each subreport
// that takes values; then one Show_Report, which prints at once or opens a
// new viewer window. Value i goes to the i-th parameter field of the file;
// surplus values are ignored and fields beyond the last value stay empty.
//
// The routines report their own failures (a missing or unreadable file, a
// value of the wrong type, a failed log-on, query or print) in one message
// naming the report and return normally, so the calling screen goes on;
// each answers whether it did its part, for a caller that must know whether
// the document reached the viewer or the printer.
#pragma once

#include "platform/data/connection.h"
#include "platform/reports/report.h"
#include "platform/values/value.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMdiArea;
class QPrinter;
class ReportDocument;
class frmReportViewer;

// What the service needs from the program; reportServiceSetup() in
// reportconnection.h fills it from a logged-in Workstation.
struct ReportServiceSetup
{
    // Opens the read-only connection a report's queries run on, logged on
    // under the login name given (the opener adds the current user's server,
    // database and password). Throws DatabaseError when the log-on fails.
    std::function<std::unique_ptr<Connection>(const QString &loginName)> openConnection;
    // Where the report files lie.
    QString reportFolder;
    // An installation setting by name; the report login name is read each
    // time a report logs on and goes nowhere but the log-on.
    std::function<QString(const QString &name)> installationSetting;
    // The hospital's name, which every main report gets as its title text.
    std::function<QString()> hospitalCompany;
    // The main window's area, where viewers open.
    QMdiArea *mdiArea = nullptr;
    // The printer of a direct print, and the one a viewer's print dialog
    // starts from; the system's default printer when not given.
    std::function<std::unique_ptr<QPrinter>()> makePrinter;
};

class ReportService
{
public:
    // currentReport is the program's CurrentReport, which the service sets
    // and releases.
    ReportService(std::shared_ptr<Report> &currentReport, ReportServiceSetup setup);
    ~ReportService();
    ReportService(const ReportService &) = delete;
    ReportService &operator=(const ReportService &) = delete;

    // path as the callers build it ("...\Reports\Audit_report.RPT", or a
    // file beside the program): its file name is looked up, ignoring case,
    // in the report folder.
    // False when the report could not be opened (no current report then).
    bool Open_Report(const QString &path, const ValueList &values);
    // False when there is no current report, it has no such subreport or
    // the values do not fit (the current report is released then).
    bool Open_Subreport(const QString &name, const ValueList &values);
    // True once a viewer shows the document or the printer took it.
    bool Show_Report(bool showGroupTree, const QString &caption, bool printDirectly);
    // A report laid out over rows its caller read on its own connection (a
    // component's document): opened and given its values as Open_Report
    // does, then shown or printed as Show_Report does, without running the
    // report's own data source. True once a viewer shows the document or
    // the printer took it; a failure has been told.
    bool Show_ReportWithRows(const QString &path, const ValueList &values, const Recordset &rows, const QString &caption,
                             bool printDirectly);

    // The report opened last; null once released (a direct print, a viewer
    // closed, a failed open).
    Report *CurrentReport() const;
    void releaseCurrentReport();

    static QString reportLoginSetting() { return QStringLiteral("ReportLoginName"); }

private:
    void logOn(const Report &report);
    void tell(const QString &message) const;
    void showViewer(std::shared_ptr<const ReportDocument> document, bool showGroupTree, const QString &caption);
    // Shows the pages in a new viewer, or prints them and releases the current report.
    bool present(std::shared_ptr<const ReportDocument> document, bool showGroupTree, const QString &caption,
                 bool printDirectly);

    ReportServiceSetup m_setup;
    std::shared_ptr<Report> &m_current;
    std::unique_ptr<Connection> m_connection; // the current report's, once logged on
    const Report *m_connectionFor = nullptr;
    std::unique_ptr<QObject> m_lifetime;      // ends the viewers' calls back when the service goes
};
