// The report service on real windows: Open_Report, Open_Subreport and
// Show_Report with the fixture reports against a ward log database, viewers
// in an MDI area, direct prints into PDF files, and every failure told once.
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "platform/data/databaseerror.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "reporttestsupport.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"
#include "reportviewers.h"
#include "testworkstation.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// The values fill the report's parameters by position, so their order is that of the parameters in
// Ward_Log.RPT. The first lands in DateFrom and has to read as a date: "yesterday" in its place is
// refused in a test below.
const ValueList kAuditValues = {"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road",
                                "ZTK AUDIT REPORT"};

// A main window's MDI area, the ward log database and the service over them.
class ReportServiceTest : public ::testing::Test
{
protected:
    // settings is built from a path inside settingsDir, so settingsDir has to stay declared before
    // it.
    ReportServiceTest()
        : settings(settingsDir.filePath(QStringLiteral("kestrova.ini")), QSettings::IniFormat)
    {
        // openConnection gets its login from this setting, and the tests find the same name again
        // in logins.
        settings.setValue(QStringLiteral("ReportLoginName"), QStringLiteral("rpt_reader_7"));
        // Two ICU rows and one WARD row give two groups, and Cora Evans is in WARD alone, so a
        // page limited to ICU can be told from one that is not by her absence.
        db.add(QStringLiteral("ICU"), values::makeDateTime(2026, 1, 5, 9), QStringLiteral("Ana Cruz"), 100);
        db.add(QStringLiteral("ICU"), values::makeDateTime(2026, 1, 5, 10), QStringLiteral("Ben Dela"), 50);
        db.add(QStringLiteral("WARD"), values::makeDateTime(2026, 1, 6, 9), QStringLiteral("Cora Evans"), 25);
        area.resize(1000, 750);
        area.show();
        ReportServiceSetup setup;
        // The flags are read when a connection is asked for, not when the service is built, so a
        // test can switch a failure on and off between reports on one service. The login is noted
        // before the refusal, so a refused attempt counts in logins too.
        setup.openConnection = [this](const QString &login) -> std::unique_ptr<Connection> {
            logins.append(login);
            if (failLogOn)
                throw DatabaseError(QStringLiteral("Login failed."));
            auto connection = db.reader();
            // The fault is set on a connection that was already handed over successfully. The
            // report therefore gets past its log-on and fails while fetching data, which has a
            // message of its own.
            if (failQuery)
                connection->faults().failAt(1, QStringLiteral("The query timed out."));
            return connection;
        };
        setup.reportFolder = fixturePath(QString());
        setup.installationSetting = [this](const QString &name) { return settings.value(name).toString(); };
        setup.hospitalCompany = [] { return QStringLiteral("LUMERIC GENERAL HOSPITAL"); };
        setup.mdiArea = &area;
        // Each printer writes to the same path, so a second print in one test replaces the first.
        // The fixture is built anew for each test with a new outDir, so a file found there was
        // printed by that test.
        setup.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printedPath());
            return printer;
        };
        service = std::make_unique<ReportService>(currentReport, std::move(setup));
    }

    QString printedPath() const { return outDir.filePath(QStringLiteral("printed.pdf")); }

    // subWindowList answers in order of creation by default, so index 0 is the oldest viewer still
    // open, and the indexes move down when an earlier one is deleted.
    QList<QMdiSubWindow *> windows() const { return area.subWindowList(); }
    // The index has to be in range, which is why the tests check windows().size() with ASSERT_EQ
    // before they take a viewer.
    frmReportViewer &viewer(int i) const { return reportviewers::viewerIn(windows().at(i)); }
    static const ReportDocument &shown(frmReportViewer &v) { return reportviewers::shownBy(v); }
    static QStringList parametersOf(const Report &report)
    {
        QStringList out;
        for (int i = 0; i < report.parameterCount(); ++i)
            out.append(report.parameterValue(i).isNull() ? QStringLiteral("<none>")
                                                         : report.parameterValue(i).toString());
        return out;
    }

    // Members are destroyed from the last to the first. QSettings writes what is pending when it
    // is destroyed, so its folder has to outlive it.
    QTemporaryDir settingsDir, outDir;
    QSettings settings;
    WardLogDatabase db;
    // Viewers a test leaves open belong to the area and go with it, after the service has been
    // destroyed.
    QMdiArea area;
    QStringList logins;
    bool failLogOn = false;
    bool failQuery = false;
    std::shared_ptr<Report> currentReport; // the program's, as the Workstation holds it
    // Declared after all that its setup's lambdas reach through this, and after currentReport, so
    // it is destroyed while they still exist.
    std::unique_ptr<ReportService> service;
};

} // namespace

TEST_F(ReportServiceTest, OpensTheFileWhateverItsCaseFillsTheFieldsInOrderAndShowsAMaximisedViewer)
{
    ScriptedDialogs dialogs;
    // The folder in the path plays no part: the last name is looked up in reportFolder without
    // regard to case, and the report then carries the file's own spelling, so ward_log.rpt becomes
    // Ward_Log.RPT.
    service->Open_Report(QStringLiteral("C:\\Kestrova\\Reports\\ward_log.rpt"), kAuditValues);
    ASSERT_NE(service->CurrentReport(), nullptr);
    EXPECT_EQ(service->CurrentReport()->fileName(), QStringLiteral("Ward_Log.RPT"));
    EXPECT_EQ(service->CurrentReport()->title(), QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    EXPECT_EQ(parametersOf(*service->CurrentReport()),
              (QStringList{"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "ZTK AUDIT REPORT"}));
    // Checked before Show_Report: the log-on belongs to Open_Report and happens once.
    EXPECT_EQ(logins, QStringList{"rpt_reader_7"}) << "logged on under the installation's report login";

    service->Show_Report(false, QStringLiteral("Audit Report"), false);
    ASSERT_EQ(windows().size(), 1);
    QMdiSubWindow *window = windows().at(0);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Audit Report"));
    frmReportViewer &v = viewer(0);
    EXPECT_EQ(v.CRViewer1->zoom(), 100);
    EXPECT_FALSE(v.CRViewer1->isGroupTreeShown());
    EXPECT_EQ(v.CRViewer1->geometry(), v.rect()) << "the viewer control fills its window";
    const QStringList texts = shown(v).texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Department: ICU")));
    // The rest of this text is the time of printing, which differs from run to run, so just its
    // start is compared.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &t) {
        return t.startsWith(QStringLiteral("LUMERIC GENERAL HOSPITAL, printed "));
    })) << "the hospital's name is the report's title text";
    EXPECT_NE(service->CurrentReport(), nullptr) << "kept until a viewer closes";
    testui::saveScreenshot(area, QStringLiteral("reportservice-viewer"));
}

TEST_F(ReportServiceTest, FillsOnlyTheFieldsThatHaveValues)
{
    ScriptedDialogs dialogs;
    const struct
    {
        ValueList values;
        QStringList expected;
    } cases[] = {
        {{"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL"},
         {"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "<none>", "<none>"}},
        {kAuditValues + ValueList{"surplus", 7},
         {"01/05/2026", "01/06/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "ZTK AUDIT REPORT"}},
    };
    // With three values the last two parameters stay null. With seven, the sixth and seventh are
    // dropped without a message, since a dialog nobody expects fails the test. The second round
    // also opens over a report that was never shown or released.
    for (const auto &c : cases) {
        service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), c.values);
        ASSERT_NE(service->CurrentReport(), nullptr);
        EXPECT_EQ(parametersOf(*service->CurrentReport()), c.expected);
    }
}

TEST_F(ReportServiceTest, AReportWithoutValuesShowsWithItsSubreportFilledByOpenSubreport)
{
    ScriptedDialogs dialogs;
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Summary.RPT"), {});
    // This works on the current report, so it has to come after Open_Report, and before
    // Show_Report lays the pages out. The second value has no parameter to go to and is passed
    // over silently.
    service->Open_Subreport(QStringLiteral("PatientList"), {"ICU", "surplus"});
    ASSERT_NE(service->CurrentReport(), nullptr);
    EXPECT_EQ(service->CurrentReport()->subreport(QStringLiteral("PatientList"))->parameterValue(0), Value("ICU"));
    EXPECT_EQ(service->CurrentReport()->subreport(QStringLiteral("PatientList"))->title(), QString())
        << "a subreport does not get the hospital's name";
    service->Show_Report(false, QString(), false);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().at(0)->windowTitle(), QString());
    const QStringList texts = shown(viewer(0)).texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Department ICU")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1. Ana Cruz")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2. Ben Dela")));
    // Her row is in WARD, so her absence shows that the value "ICU" really limits the subreport's
    // rows.
    EXPECT_FALSE(texts.contains(QStringLiteral("Cora Evans")));
}

TEST_F(ReportServiceTest, PrintsDirectlyWithoutADialogOrAViewerAndReleasesTheReport)
{
    ScriptedDialogs dialogs; // any dialog would fail the test
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), kAuditValues);
    service->Show_Report(false, QStringLiteral("RE-PRINT"), true);
    EXPECT_TRUE(windows().isEmpty());
    // There is no viewer here whose closing could release the report, so Show_Report has to do it
    // itself after printing.
    EXPECT_EQ(service->CurrentReport(), nullptr);
    QPdfDocument pdf;
    // Loading the file proves that the PDF was finished, which its mere existence would not.
    ASSERT_EQ(pdf.load(printedPath()), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Ana Cruz")));
}

TEST_F(ReportServiceTest, TwoViewersShowTheirOwnReportsAndClosingOneLeavesTheOther)
{
    ScriptedDialogs dialogs;
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), kAuditValues);
    service->Show_Report(false, QStringLiteral("Audit Report"), false);
    // This replaces the current report while the first viewer is still open, so that viewer has to
    // go on showing its own document.
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Summary.rpt"), {});
    service->Show_Report(true, QStringLiteral("Ward Summary"), false);
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(shown(viewer(0)).fileName, QStringLiteral("Ward_Log.RPT"));
    EXPECT_EQ(shown(viewer(1)).fileName, QStringLiteral("Ward_Summary.rpt"));
    ASSERT_NE(service->CurrentReport(), nullptr);

    windows().at(0)->close();
    // A closed window is deleted later, through a posted event. Until that event is delivered the
    // area still lists the window, and the count below would be 2.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(windows().size(), 1);
    // The viewer just closed showed Ward_Log.RPT while the current report was Ward_Summary.rpt. It
    // is released all the same, and the remaining viewer must not depend on it.
    EXPECT_EQ(service->CurrentReport(), nullptr) << "closing any viewer releases the current report";
    EXPECT_EQ(shown(viewer(0)).fileName, QStringLiteral("Ward_Summary.rpt"));
    EXPECT_TRUE(viewer(0).isVisible());
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("Ward Summary"));
}

TEST_F(ReportServiceTest, ShowsTheGroupTreeOnlyWhenAsked)
{
    ScriptedDialogs dialogs;
    // The order matters below: viewer 0 has the tree and viewer 1 does not.
    for (bool withTree : {true, false}) {
        service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), kAuditValues);
        service->Show_Report(withTree, QString(), false);
    }
    ASSERT_EQ(windows().size(), 2);
    ReportView &withTree = *viewer(0).CRViewer1;
    EXPECT_TRUE(withTree.isGroupTreeShown());
    auto &tree = testui::control<QTreeWidget>(&withTree, QStringLiteral("groupTree"));
    // One entry for each department in the log: ICU at 0, WARD at 1.
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("WARD"));

    ReportView &without = *viewer(1).CRViewer1;
    EXPECT_FALSE(without.isGroupTreeShown());
    // The tree control exists in both viewers; without the tree it is disabled as well as not
    // shown.
    EXPECT_FALSE(testui::control<QTreeWidget>(&without, QStringLiteral("groupTree")).isEnabled());
}

TEST_F(ReportServiceTest, TellsOnceWhatWentWrongNamingTheReportAndLeavesNoViewer)
{
    const struct
    {
        const char *what;
        QString path;
        ValueList values;
        bool failLogOn, failQuery, printDirectly;
        QString message;
    } cases[] = {
        {"missing file", "\\Reports\\Audit_report.RPT", kAuditValues, false, false, false,
         "The report Audit_report.RPT cannot be found."},
        {"wrong type", "\\Reports\\Ward_Log.RPT", {"yesterday"}, false, false, false,
         "The report Ward_Log.RPT cannot take \"yesterday\" for its parameter DateFrom: a date is expected."},
        {"log-on refused", "\\Reports\\Ward_Log.RPT", kAuditValues, true, false, false,
         "The report Ward_Log.RPT cannot log on to its database: Login failed."},
        {"query fails", "\\Reports\\Ward_Log.RPT", kAuditValues, false, true, false,
         "The report Ward_Log.RPT cannot get its data: The query timed out."},
        {"query fails on a direct print", "\\Reports\\Ward_Log.RPT", kAuditValues, false, true, true,
         "The report Ward_Log.RPT cannot get its data: The query timed out."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Open_Report, because the connection factory reads both flags when the report
        // logs on.
        failLogOn = c.failLogOn;
        failQuery = c.failQuery;
        // Made anew for each case, so that exactly one message is accounted for per case; a second
        // one from any later call in the round would fail the test.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message, QString(), Dialogs::Icon::Exclamation);
        service->Open_Report(c.path, c.values);
        // After a failed open there is no current report, and filling a subreport must not bring
        // up a second message. Where just the query fails the report is open, and this call is
        // left out.
        if (!service->CurrentReport())
            service->Open_Subreport(QStringLiteral("PatientList"), {"ICU"}); // silent after a failed open
        // Called even when the open failed, as a caller that ignores the failure would do; it has
        // to stay silent then.
        service->Show_Report(false, QStringLiteral("Audit Report"), c.printDirectly);
        dialogs.verifyAllShown();
        EXPECT_TRUE(windows().isEmpty());
        // The last case prints directly: a report without its data must not leave a file behind.
        EXPECT_FALSE(QFileInfo::exists(printedPath()));
        for (const QString &line : dialogs.shown())
            EXPECT_FALSE(line.contains(QStringLiteral("rpt_reader_7"))) << "the login name is never shown";
        // The next report works as if nothing had happened.
        failLogOn = failQuery = false;
        // Opened over whatever the failed case left as the current report, with the same dialogs
        // object still watching for stray messages.
        service->Open_Report(QStringLiteral("\\Reports\\Ward_Summary.rpt"), {});
        service->Show_Report(false, QString(), false);
        EXPECT_EQ(windows().size(), 1);
        area.closeAllSubWindows();
        // Without this the closed viewer would still be listed, and the next case would find
        // windows() not empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportServiceTest, ADocumentOfRowsItsCallerReadShowsOrPrintsThoseRowsWithoutALogOn)
{
    ScriptedDialogs dialogs;
    const Recordset rows = makeRows({"PatientName", "Amount"}, {{"Ana Cruz", 100}, {"Ben Dela", 50.5}});
    ASSERT_TRUE(service->Show_ReportWithRows(QStringLiteral("\\Reports\\ward_letter.RPT"), {"ICU"}, rows,
                                             QStringLiteral("Ward Letter"), false));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("Ward Letter"));
    // Amounts are laid out with two decimals: 100 becomes "100.00" and 50.5 becomes "50.50".
    EXPECT_EQ(shown(viewer(0)).texts(0),
              (QStringList{"LUMERIC GENERAL HOSPITAL", "Ward ICU", "Ana Cruz", "100.00", "Ben Dela", "50.50"}));
    EXPECT_TRUE(logins.isEmpty()) << "the rows came with the call";
    area.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same rows serve a second time, so showing them must not use them up.
    ASSERT_TRUE(service->Show_ReportWithRows(QStringLiteral("\\Reports\\Ward_Letter.rpt"), {"WARD"}, rows, QString(), true));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(service->CurrentReport(), nullptr);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(printedPath()), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Ben Dela")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ReportServiceTest, ADocumentOfGivenRowsIsRefusedWithoutThemOrWithoutItsFields)
{
    const struct
    {
        const char *what;
        bool withRows;
        Recordset rows;
        QString message;
    } cases[] = {
        {"shown as a report that fetches its rows", false, Recordset(),
         "The report Ward_Letter.rpt cannot get its data: its rows are given by the program that shows it."},
        {"rows without a field it shows", true, makeRows({"PatientName"}, {{"Ana Cruz"}}),
         "The report Ward_Letter.rpt shows the field Amount, which its data does not return."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message, QString(), Dialogs::Icon::Exclamation);
        // Starts as true, so the false expected below can come from nothing but the call.
        bool shownOk = true;
        if (c.withRows) {
            shownOk = service->Show_ReportWithRows(QStringLiteral("\\Reports\\Ward_Letter.rpt"), {"ICU"}, c.rows,
                                                   QString(), false);
        } else {
            // Opening succeeds here, because the log-on works. The refusal comes when the pages
            // are to be laid out, and the report stays current.
            service->Open_Report(QStringLiteral("\\Reports\\Ward_Letter.rpt"), {"ICU"});
            shownOk = service->Show_Report(false, QString(), false);
        }
        EXPECT_FALSE(shownOk);
        dialogs.verifyAllShown();
        EXPECT_TRUE(windows().isEmpty());
        // The first case expects a current report and the second none: Show_ReportWithRows opens
        // and shows in one call, so on failure it takes its report away again.
        EXPECT_EQ(service->CurrentReport() != nullptr, !c.withRows) << "a failed layout of given rows keeps nothing";
        // The first case leaves a report without a viewer to release it, so it is dropped here
        // before the next case starts.
        service->releaseCurrentReport();
    }
}

TEST_F(ReportServiceTest, AMissingSubreportIsToldAndTheMainReportStillShows)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("The report Ward_Log.RPT has no subreport HospitalBill."), QString(),
                          Dialogs::Icon::Exclamation);
    // The missing subreport is told by Open_Subreport and leaves the current report as it was, so
    // Show_Report goes on to open its viewer.
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), kAuditValues);
    service->Open_Subreport(QStringLiteral("HospitalBill"), {"1234"});
    service->Show_Report(false, QString(), false);
    EXPECT_EQ(windows().size(), 1);
}

TEST_F(ReportServiceTest, TheViewerPrintsThroughThePrintDialogAndExportsAPdf)
{
    ScriptedDialogs dialogs;
    service->Open_Report(QStringLiteral("\\Reports\\Ward_Log.RPT"), kAuditValues);
    service->Show_Report(false, QStringLiteral("Audit Report"), false);
    frmReportViewer &v = viewer(0);

    // The answer is set up beforehand because the dialog is modal: printReport does not return
    // until it is closed. Cancelling comes first, since after an accepted print the file would
    // exist anyway.
    dialogs.expectModal<QPrintDialog>([](QPrintDialog &d) { d.reject(); });
    v.printReport();
    EXPECT_FALSE(QFileInfo::exists(printedPath())) << "cancelled";

    dialogs.expectModal<QPrintDialog>([](QPrintDialog &d) { d.accept(); });
    v.printReport();
    QPdfDocument printed;
    ASSERT_EQ(printed.load(printedPath()), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 1);

    // Chosen without an extension: the export adds it, so "audit" is written as audit.pdf.
    const QString exported = outDir.filePath(QStringLiteral("audit"));
    dialogs.expectModal<QFileDialog>([&](QFileDialog &d) {
        d.selectFile(exported);
        // QFileDialog declares accept as protected. Through QDialog it is public, and the virtual
        // call still reaches QFileDialog's version.
        static_cast<QDialog &>(d).accept(); // QFileDialog's own accept reads the chosen name

    });
    v.exportReport();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(exported + QStringLiteral(".pdf")), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Cora Evans")));
}

TEST(ReportServiceOnTheWorkstation, RunsReportsReadOnlyOnTheCurrentUsersDatabasesWithTheHospitalsName)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    QTemporaryDir folder;
    // Writes a report file with a title line and one line per row. The statement goes into the
    // JSON as it stands, so it must not contain quotes or backslashes. ASSERT_TRUE needs a
    // function without a result, which this lambda is.
    auto write = [&](const char *name, const char *statement) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"({ "format": 1, "data": { "statement": ")") + statement + R"(" },
            "bands": { "title": { "height": 300, "items": [ { "type": "text", "width": 6000, "height": 240, "text": "{#title}" } ] },
                       "detail": { "height": 240, "items": [ { "type": "text", "width": 6000, "height": 240, "text": "{Address1}" } ] } } })");
    };
    write("Hospital_Info.RPT", "SELECT Address1 FROM PATIENT_DATA..tbHospitalInfo");
    // RETURNING supplies the Address1 that the detail band shows, so a refusal cannot come from a
    // missing field. Were the statement allowed to run, it would empty the table.
    write("Forget_Hospital.RPT", "DELETE FROM PATIENT_DATA..tbHospitalInfo RETURNING Address1");
    QMdiArea area;
    area.show();
    ReportService service(t.ws().CurrentReport, reportServiceSetup(t.ws(), &area, folder.path()));

    service.Open_Report(QStringLiteral("\\Reports\\hospital_info.rpt"), {});
    EXPECT_EQ(t.ws().CurrentReport.get(), service.CurrentReport()) << "the Workstation's CurrentReport";
    service.Show_Report(false, QStringLiteral("Hospital"), false);
    ASSERT_EQ(area.subWindowList().size(), 1);
    const auto &viewer = testui::control<frmReportViewer>(area.subWindowList().at(0), QStringLiteral("frmReportViewer"));
    const QStringList texts = viewer.CRViewer1->document()->texts(0);
    // The title band gives one text and the single row of the hospital table the other.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], t.ws().HospitalSettings.HospitalCompany);
    // Without this, two empty names would pass the comparison above.
    EXPECT_FALSE(texts[0].isEmpty());
    EXPECT_EQ(texts[1], t.ws().HospitalSettings.HospitalAddress);

    // Counted over the test's own database access, not the report connection, so the check does
    // not rest on what is being tested.
    const Value rowsBefore = t.database().scalar(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbHospitalInfo"));
    // What follows the colon is the database's own wording, so just the beginning is fixed.
    dialogs.expectMessageStartingWith(QStringLiteral("The report Forget_Hospital.RPT cannot get its data: "), QString(),
                                      Dialogs::Icon::Exclamation);
    service.Open_Report(QStringLiteral("\\Reports\\Forget_Hospital.RPT"), {});
    service.Show_Report(false, QString(), false);
    dialogs.verifyAllShown();
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbHospitalInfo")), rowsBefore)
        << "the report connection cannot write";
    // The one window is still the Hospital viewer from before; the failed report added none.
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST(ReportServiceOnTheWorkstation, NoReportConnectionOpensBeforeTheLogin)
{
    Workstation ws;
    try {
        openReportConnection(ws, QStringLiteral("rpt_reader_7"));
        // Without this the test would pass when nothing is thrown, as the check in the handler
        // would simply be skipped.
        ADD_FAILURE() << "a connection opened without a user";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Nobody is logged in."));
    }
}
