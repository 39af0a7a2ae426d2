/*
 * Opens a report, gives it its values, runs it and sends the finished pages to a viewer or a
 * printer. Open_Report makes the report current and Open_Subreport fills its subreports;
 * Show_Report or Show_ReportWithRows then builds a ReportDocument, which present() passes on. The
 * current report is a pointer shared with the program, which may change it between calls, so
 * m_connectionFor records the report that the connection was opened for. A ReportError is caught
 * inside the service, told to the user and answered with false.
 */
#include "reportservice.h"

#include "frmreportviewer.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportengine.h"
#include "platform/reports/reporterror.h"
#include "platform/reports/reportpainter.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Searches subreports of subreports by recursion, so a main report of kind None or Given still
// needs a log-on when a report nested anywhere below it has another kind of source.
bool needsData(const Report &report)
{
    const ReportDataSource::Kind kind = report.definition().data.kind;
    if (kind != ReportDataSource::Kind::None && kind != ReportDataSource::Kind::Given)
        return true;
    for (int i = 0; i < report.subreportCount(); ++i)
        if (needsData(report.subreport(i)))
            return true;
    return false;
}

QString fileNameOf(const QString &path)
{
    QString p = path;
    // With both slash styles made equal, the last section is the name:
    // "...\Reports\Audit_report.RPT" gives "Audit_report.RPT", and a text without a slash comes
    // back whole.
    p.replace(u'\\', u'/');
    return p.section(u'/', -1);
}

} // namespace

ReportService::ReportService(std::shared_ptr<Report> &currentReport, ReportServiceSetup setup)
    : m_setup(std::move(setup)), m_current(currentReport), m_lifetime(std::make_unique<QObject>())
{
}

ReportService::~ReportService() = default;

Report *ReportService::CurrentReport() const
{
    return m_current.get();
}

void ReportService::releaseCurrentReport()
{
    // The three go together: m_connectionFor is a bare pointer and must not go on naming a report
    // that may be destroyed here.
    m_current.reset();
    m_connection.reset();
    m_connectionFor = nullptr;
}

void ReportService::tell(const QString &message) const
{
    Dialogs::current().message(message, QString(), Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
}

// Opens a connection for the current report unless it already has one or the report passed in
// needs no data. A DatabaseError from the opener is rethrown as a ReportError, the type that
// Open_Report and Open_Subreport catch.
void ReportService::logOn(const Report &report)
{
    // One connection serves the main report and its subreports.
    if (m_connection && m_connectionFor == m_current.get())
        return;
    m_connection.reset();
    m_connectionFor = nullptr;
    if (!needsData(report))
        return;
    // Calling an empty std::function would throw std::bad_function_call, which the callers do not
    // catch, so the case becomes a ReportError.
    if (!m_setup.openConnection)
        throw ReportError(QStringLiteral("The report %1 cannot log on to its database: no database is set up.")
                              .arg(report.fileName()));
    // The login name is a secret of the installation: it goes to the
    // connection and nowhere else.
    const QString login = m_setup.installationSetting ? m_setup.installationSetting(reportLoginSetting()) : QString();
    try {
        m_connection = m_setup.openConnection(login);
    } catch (const DatabaseError &e) {
        throw ReportError(QStringLiteral("The report %1 cannot log on to its database: %2")
                              .arg(report.fileName(), e.description()));
    }
    // Names the main report even when a subreport was passed in, because the test at the top
    // compares with m_current. It is set after the open succeeds, so a failed log-on leaves it
    // null.
    m_connectionFor = m_current.get();
}

bool ReportService::Open_Report(const QString &path, const ValueList &values)
{
    releaseCurrentReport();
    try {
        auto report = Report::open(m_setup.reportFolder + u'/' + fileNameOf(path));
        report->setTitle(m_setup.hospitalCompany ? m_setup.hospitalCompany() : QString());
        // The report must be current before logOn() runs, since logOn() records m_current as the
        // owner of the connection.
        m_current = std::move(report);
        logOn(*m_current);
        m_current->setParameterValues(values);
        return true;
    } catch (const ReportError &e) {
        releaseCurrentReport();
        tell(e.message());
        return false;
    }
}

bool ReportService::Open_Subreport(const QString &name, const ValueList &values)
{
    if (!m_current)
        return false; // the open failed and has said so
    Report *sub = m_current->subreport(name);
    // An unknown name leaves the main report current, unlike a failed log-on or a value that does
    // not fit, which release it below.
    if (!sub) {
        tell(QStringLiteral("The report %1 has no subreport %2.").arg(m_current->fileName(), name));
        return false;
    }
    try {
        logOn(*sub);
        sub->setParameterValues(values);
        return true;
    } catch (const ReportError &e) {
        releaseCurrentReport();
        tell(e.message());
        return false;
    }
}

bool ReportService::Show_Report(bool showGroupTree, const QString &caption, bool printDirectly)
{
    if (!m_current)
        return false;
    std::shared_ptr<const ReportDocument> document;
    // A report that needed no log-on also passes this test, as its marker is null; there is then
    // no connection to drop, and runReport gets a null pointer.
    if (m_connectionFor != m_current.get())
        m_connection.reset(); // the program released or replaced the report since
    try {
        document = std::make_shared<ReportDocument>(reports::runReport(*m_current, m_connection.get()));
    } catch (const ReportError &e) {
        // A failed direct print releases the report, as present() does before printing; a failed
        // run for a viewer leaves it current.
        if (printDirectly)
            releaseCurrentReport();
        tell(e.message());
        return false;
    }
    m_connection.reset(); // the pages hold everything now
    m_connectionFor = nullptr;
    return present(std::move(document), showGroupTree, caption, printDirectly);
}

bool ReportService::Show_ReportWithRows(const QString &path, const ValueList &values, const Recordset &rows,
                                        const QString &caption, bool printDirectly)
{
    if (!Open_Report(path, values))
        return false;
    std::shared_ptr<const ReportDocument> document;
    try {
        reports::ReportData data;
        data.rows = rows;
        // One empty entry per subreport, in index order, keeps data.subreports in step with the
        // report; no rows are supplied for them.
        for (int i = 0; i < m_current->subreportCount(); ++i)
            data.subreports.push_back(std::make_unique<reports::ReportData>());
        document = std::make_shared<ReportDocument>(reports::layOutReport(*m_current, data));
    } catch (const ReportError &e) {
        releaseCurrentReport();
        tell(e.message());
        return false;
    }
    // Open_Report logs on when the report has a data source of its own, but the layout used the
    // caller's rows, so that connection goes without having been passed to it.
    m_connection.reset();
    m_connectionFor = nullptr;
    return present(std::move(document), false, caption, printDirectly);
}

bool ReportService::present(std::shared_ptr<const ReportDocument> document, bool showGroupTree, const QString &caption,
                            bool printDirectly)
{
    if (!printDirectly) {
        showViewer(std::move(document), showGroupTree, caption);
        return true;
    }
    // Our engine shows no progress window or prompt while printing, so
    // nothing needs switching off before a print without a dialog.
    releaseCurrentReport();
    // The document is held by its own pointer, so the report can be released first, and is
    // released whether or not the print succeeds.
    try {
        std::unique_ptr<QPrinter> printer = m_setup.makePrinter
                                                ? m_setup.makePrinter()
                                                : std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(),
                                                                             QPrinter::HighResolution);
        reports::preparePrinter(*document, *printer);
        reports::printReport(*document, *printer);
        return true;
    } catch (const ReportError &e) {
        tell(e.message());
        return false;
    }
}

void ReportService::showViewer(std::shared_ptr<const ReportDocument> document, bool showGroupTree,
                               const QString &caption)
{
    // ReportService is not a QObject, so m_lifetime serves as the context of the connection made
    // below: Qt drops the connection when that object is destroyed, and a viewer closed later
    // cannot reach a service that is gone.
    auto *viewer = new frmReportViewer(std::move(document), m_setup.makePrinter);
    viewer->setShowGroupTree(showGroupTree);
    viewer->setWindowTitle(caption);
    // Closing any viewer releases the current report, as its window's
    // unload always did; nothing reads it between Open_Report and Show_Report.
    QObject::connect(viewer, &frmReportViewer::unloaded, m_lifetime.get(), [this] { releaseCurrentReport(); });
    viewer->ensureLoaded();
    // The viewer is not kept by the service. Without an MDI area it deletes itself on closing;
    // otherwise the child window is its parent, deletes itself on closing and takes the viewer
    // along.
    if (!m_setup.mdiArea) {
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->showMaximized();
        return;
    }
    QMdiSubWindow *window = m_setup.mdiArea->addSubWindow(viewer);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
}
