// The unit's reports as the nurse runs them: the date prompt each period
// report asks with, the values each handler passes in the order its file
// takes them, the viewer it opens, and the pages the report files lay out on
// the stand-in databases (the demo data, and small fixtures whose lines and
// totals a test can add up).
#include "kestrova/common/frmreport.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/shell/unitreports.h"
#include "platform/reports/filelookup.h"
#include "platform/reports/report.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/common/testworkstation.h"

#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Texts in failure messages as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup on QString, so the function has to sit in
// the namespace Qt itself is built in, which these macros open and close.
QT_END_NAMESPACE

namespace {

// The folder is a macro set by the build, so the tests read the source tree's report files
// whatever directory they are started from.
const QString kReportFolder = QStringLiteral(KESTROVA_REPORTS_DIR);

// What a handler shows: a patient list's right-click or a menu entry.
using Handler = void (UnitReports::*)();

// A logged-in workstation with the main window's MDI area and the report
// service over the report files of the source tree.
class UnitReportsTest : public ::testing::Test
{
protected:
    // The workstation comes first, because the report service and the UnitReports object are both
    // built from it. The contents parameter lets a derived fixture start from an empty database
    // instead of the demo data.
    explicit UnitReportsTest(TestDatabase::Contents contents = TestDatabase::Contents::Demo) : t(contents)
    {
        area.resize(1200, 800);
        area.show();
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, reportServiceSetup(t.ws(), &area, kReportFolder)));
        // Built after setReports(), since it is handed the service that Reports() returns at this
        // moment.
        reports = std::make_unique<UnitReports>(t.ws(), t.ws().Reports(), QStringLiteral("/opt/Kestrova"), &area);
    }
    ~UnitReportsTest() override
    {
        // The viewers go before the report service is taken away, and before the members are
        // destroyed. subWindowList() returns a list of its own, so deleting a window while looping
        // does not disturb the iteration.
        for (QMdiSubWindow *w : area.subWindowList())
            delete w;
        t.ws().setReports(nullptr);
    }

    Workstation &ws() { return t.ws(); }
    QList<QMdiSubWindow *> windows() const { return area.subWindowList(); }
    // Takes a position in creation order, the default order of subWindowList(), so position 0 is
    // the oldest viewer still open. The position must exist; the tests assert the window count
    // first.
    frmReportViewer &viewer(int i) const { return reportviewers::viewerIn(windows().at(i)); }
    static const ReportDocument &shown(frmReportViewer &v) { return reportviewers::shownBy(v); }
    // The newest viewer is the last in creation order. With no window open the index would be -1,
    // so callers check the count before this.
    const ReportDocument &lastShown() const { return shown(viewer(int(windows().size()) - 1)); }

    // Answers the date prompt with a period, as the nurse would.
    static void expectPeriod(ScriptedDialogs &dialogs, const QString &caption, QDate from, QDate to)
    {
        // Only queues the answer: the lambda runs later, when a handler opens the prompt. It
        // therefore captures caption and dates by value, as the parameters are gone by then.
        // Button 0 accepts the prompt; button 1 is the one the cancelling test clicks.
        dialogs.expectModal<frmReport>([=](frmReport &p) {
            EXPECT_EQ(p.windowTitle(), caption);
            p.dtpFrom->setDate(from);
            p.dtpTo->setDate(to);
            testui::click(*p.cmdOption[0]);
        });
    }

    // The current patient as the patient list leaves it after a row click.
    void selectPatient(const QString &idNum)
    {
        // The field numbers below follow the order of this SELECT, from 0 for HospNum to 8 for
        // Company, so a column added in the middle shifts them.
        const Recordset r = t.db().execute(
            QStringLiteral("SELECT p.HospNum, m.LastName, m.FirstName, m.MiddleName, p.RoomID, p.AdmDate, p.DischDate,"
                           "       m.AccountNum, m.Company"
                           "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
                           " WHERE p.IDNum = ?"),
            {Value(idNum)});
        // A fatal assertion leaves just this helper. The calling test goes on with the selection
        // unchanged, and its later checks then fail as well.
        ASSERT_FALSE(r.isEmpty()) << idNum.toStdString();
        SelectedPatientRecord &p = ws().SelectedPatient;
        p.SelectedHospNum = r.field(0).toString();
        p.SelectedIDNum = idNum;
        p.PatientType = QStringLiteral("I");
        // The list's form of a name has the blank before the comma, as in "TOMAS ,ANGELICA
        // PASCUAL". The ledger prints this text as it stands.
        p.PatientFullName = r.field(1).toString() + QStringLiteral(" ,") + r.field(2).toString() + u' ' + r.field(3).toString();
        p.PatientRoomID = r.field(4).toString();
        p.PatientAdmissionDate = r.field(5).toString();
        // A patient still in the hospital has no discharge date, which the selection holds as an
        // empty text.
        p.PatientDischargeDate = r.field(6).isNull() ? QString() : r.field(6).toString();
        // A blank account number means the patient pays: the hospital number stands in for it, and
        // the payer becomes PERSONAL. With another account number the payer is the company of the
        // master row.
        const QString account = r.field(7).toString().trimmed();
        p.PatientAccountNo = account.isEmpty() ? p.SelectedHospNum : account;
        p.PatientPayer = p.PatientAccountNo == p.SelectedHospNum ? QStringLiteral("PERSONAL") : r.field(8).toString();
    }

    // Members are destroyed in reverse order, so reports and area go before the workstation they
    // were built on. Keep t first.
    TestWorkstation t;
    QMdiArea area;
    std::unique_ptr<UnitReports> reports;
};

// What a report received in each of its parameter fields, in the file's
// order: a date as "mm/dd/yyyy" (with its time when it has one), no value
// as "<null>".
QStringList received(const Report &report)
{
    // The result is compared as a whole list, so a missing, extra or swapped value fails the test
    // just as a wrong one does.
    QStringList out;
    for (int i = 0; i < report.parameterCount(); ++i) {
        const Value &v = report.parameterValue(i);
        // Null is told apart from an empty text: the ledger case expects "<null>" for the
        // discharge date but "" for another field.
        if (v.isNull())
            out << QStringLiteral("<null>");
        else if (v.kind() == Value::Kind::DateTime)
            out << values::formatDateTime(v.toDateTime(), v.toDateTime().time() == QTime(0, 0) ? values::DateForm::Date
                                                                                              : values::DateForm::DateTimeAmPm);
        else
            out << v.toString();
    }
    return out;
}

// True when the texts hold these, in this order (others may come between).
// A text wrapped in its box counts as its words on one line.
::testing::AssertionResult inOrder(QStringList texts, const QStringList &expected)
{
    // Both lists are flattened the same way, so an expected text may be written with or without
    // its line breaks. texts is a copy, and the caller's list keeps its breaks.
    for (QString &t : texts)
        t.replace(u'\n', u' ');
    // The search position only moves forward. Finding "b" at position 4 means the next text is
    // looked for from position 5.
    qsizetype from = 0;
    for (QString e : expected) {
        e.replace(u'\n', u' ');
        // Compares whole texts, not parts of them: "170.00" does not match "-170.00", which lets
        // the tests tell a charge from its cancellation.
        const qsizetype at = texts.indexOf(e, from);
        if (at < 0)
            return ::testing::AssertionFailure() << "\"" << e.toStdString() << "\" not found after position " << from
                                                 << " in: " << texts.join(QStringLiteral(" | ")).toStdString();
        // Stepping past the match makes a repeated expectation need a second text. The ledger's
        // first row, with "1,200.00" as both amount and balance, relies on this.
        from = at + 1;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Every report on the demo data, written out as the PDF the viewer's export
// gives, for a person to look at.
TEST_F(UnitReportsTest, EveryReportLaysOutOnTheDemoDataAndPrintsToPdf)
{
    const QDate today = TestDatabase::demoNow().date();
    // Taken from the demo clock, not the machine's, so the periods cover the demo data whenever
    // the test runs.
    const QDate monthStart(today.year(), today.month(), 1);
    const struct
    {
        const char *name;
        Handler handler;
        QString prompt; // empty: no prompt
        // Left as null dates where there is no prompt, and then never read.
        QDate from, to;
    } cases[] = {
        {"audit", &UnitReports::mnuAudit_Click, "Enter Report Date for Audit Report", today.addDays(-1), today},
        {"monthly", &UnitReports::mnuMonthly_Click, "Enter Report Date for Monthly Report", monthStart, today},
        {"census", &UnitReports::mnuDRCensus_Click, "Enter Report Date for Census Report", today.addDays(-6), today},
        {"income-detailed", &UnitReports::mnuDetailed_Click, "Enter Report Date for Income Report", today.addDays(-1), today},
        {"income-summary", &UnitReports::mnuSummary_Click, "Enter Report Date for Income Report", monthStart, today},
        {"delivery-monthly", &UnitReports::mnuDeliveryMonth_Click, "Enter Report Date for Delivery List Report",
         today.addMonths(-2), today},
        {"admission-census", &UnitReports::mnuAdmCensus_Click, {}, {}, {}},
        {"cash-basis", &UnitReports::mnuCash_Click, {}, {}, {}},
        {"discharge-notice-status", &UnitReports::mnuDischargenoticeStatus_Click, {}, {}, {}},
        {"request-status", &UnitReports::mnuRS_Click, {}, {}, {}},
        {"patient-ledger", &UnitReports::mnuLedger_Click, {}, {}, {}},
    };
    // The in-patient with the most requests among those who paid a deposit.
    selectPatient(t.db()
                      .execute(QStringLiteral("SELECT l.IDNum FROM STATION.tbNurseLogBook l"
                                              " WHERE l.IDNum IN (SELECT IDNum FROM BILLING.tbBillPayment)"
                                              " GROUP BY l.IDNum ORDER BY COUNT(*) DESC, l.IDNum LIMIT 1"))
                      .field(0)
                      .toString());
    // One folder for the PDFs of all the cases; each file is named after its case, so the names in
    // the table have to differ.
    const QString folder = testui::screenshotFolder(QStringLiteral("reports"));
    for (const auto &c : cases) {
        // Adds the case name to a failure message, since all the cases fail on the same lines.
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs; // a message of the report service would fail the test
        if (!c.prompt.isEmpty())
            expectPeriod(dialogs, c.prompt, c.from, c.to);
        // Viewers stay open from one case to the next, so the check is for one window more than
        // before, not for a fixed number.
        const qsizetype before = windows().size();
        (reports.get()->*c.handler)();
        // A prompt that was expected but never opened would otherwise go unnoticed.
        dialogs.verifyAllShown();
        // Fatal, because lastShown() below would otherwise return the previous case's report, or
        // index an empty list.
        ASSERT_EQ(windows().size(), before + 1);
        const ReportDocument &doc = lastShown();
        EXPECT_GE(doc.pageCount(), 1);
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        reports::writePdf(doc, path);
        QPdfDocument pdf;
        // The file is read back with Qt's PDF module, so the checks below concern what was really
        // written and not the document in memory.
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.pageCount(), doc.pageCount());
        // The total printed on the first page must agree with the page count, which ties the
        // report's own page numbering to the laid-out result.
        EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Page 1 of %1").arg(doc.pageCount())));
    }
}

TEST_F(UnitReportsTest, EachHandlerOpensItsFileWithItsValuesInOrderAndShowsItsViewer)
{
    const HospitalSettingsRecord &h = ws().HospitalSettings;
    // With an empty company name, the expected heading values below could match a handler that
    // passed nothing.
    ASSERT_FALSE(h.HospitalCompany.isEmpty());
    // The patient as the list left it: the numbers of the row entered, with
    // the blanks a grid cell may carry.
    SelectedPatientRecord &p = ws().SelectedPatient;
    // The tables below expect "0102506" and "260412" without the blanks. received() does not trim,
    // so a handler passing the cell text through would fail here.
    p.SelectedHospNum = QStringLiteral(" 0102506 ");
    p.SelectedIDNum = QStringLiteral("260412 ");
    p.PatientFullName = QStringLiteral("TOMAS ,ANGELICA PASCUAL");
    p.PatientAccountNo = QStringLiteral("0102506");
    p.PatientPayer = QStringLiteral("PERSONAL");
    p.PatientAdmissionDate = QStringLiteral("12/17/2026 09:19:00 PM");
    // An empty discharge date has to reach the ledger file as null, seen as "<null>" in its
    // expected values.
    p.PatientDischargeDate.clear();
    p.PatientRoomID = QStringLiteral("326");
    // The same two days the prompt is answered with below, in the form received() gives a date
    // without a time.
    const QString period[] = {QStringLiteral("12/01/2026"), QStringLiteral("12/15/2026")};
    const struct
    {
        const char *entry;
        Handler handler;
        QString prompt;
        // Compared with its case, so the spelling here must be the one the handler uses, such as
        // ".RPT" or ".Rpt".
        QString file; // as it lies in the report folder
        // In the order of the file's parameter fields, which differs between reports: the audit
        // takes the period first, the monthly report takes it last.
        QStringList values;
        QString caption;
        // True for Request Status alone; the other cases expect the viewer without its group tree.
        bool groupTree;
    } cases[] = {
        {"Audit Report", &UnitReports::mnuAudit_Click, "Enter Report Date for Audit Report", "Audit_report.RPT",
         {period[0], period[1], h.HospitalCompany, h.HospitalAddress, "ZTK AUDIT REPORT"}, "Audit Report", false},
        {"Monthly Report", &UnitReports::mnuMonthly_Click, "Enter Report Date for Monthly Report", "Monthly_Report.RPT",
         {h.HospitalCompany, h.HospitalAddress, "MONTHLY ZTK REPORT", period[0], period[1]}, "Monthly Report", false},
        {"Census Report", &UnitReports::mnuDRCensus_Click, "Enter Report Date for Census Report", "DROR_Census_Report.RPT",
         {period[0], period[1], "ZTK"}, "Census Report", false},
        {"Income Report (Detailed)", &UnitReports::mnuDetailed_Click, "Enter Report Date for Income Report",
         "Nurse_Station_Income_Detailed.RPT", {period[0], period[1], "ZTK"}, "Income Report (Detailed)", false},
        {"Income Report (Summary)", &UnitReports::mnuSummary_Click, "Enter Report Date for Income Report",
         "Nurse_Station_Income_Summary.RPT", {period[0], period[1], "ZTK"}, "Income Report (Summary)", false},
        {"Delivery List, Daily Report", &UnitReports::mnuDeliveryDaily_Click, "Enter Report Date for Delivery List Report",
         "Delivery_List.RPT", {period[0], period[1]}, "Delivery List Report", false},
        {"Delivery List, Monthly Report", &UnitReports::mnuDeliveryMonth_Click,
         "Enter Report Date for Delivery List Report", "Delivery_List.RPT", {period[0], period[1]}, "Delivery List Report",
         false},
        {"Admission Census", &UnitReports::mnuAdmCensus_Click, {}, "CensusByStation_QLN.rpt", {"12/31/2026"},
         "Census Report by Station", false},
        {"Cash Basis", &UnitReports::mnuCash_Click, {}, "CashBasisAllPatients.RPT", {}, "Cash Basis", false},
        {"Patient Discharge Notice Status", &UnitReports::mnuDischargenoticeStatus_Click, {},
         "PatientDischargeNoticeStatus.RPT", {""}, "Patient Discharge Notice Status", false},
        {"Request Status", &UnitReports::mnuRS_Click, {}, "List_of_RequestOrders.Rpt", {"260412"}, "", true},
        {"Patient's Ledger", &UnitReports::mnuLedger_Click, {}, "Patient_Ledger.RPT",
         {h.HospitalCompany, h.HospitalAddress, h.HospitalTIN, "PATIENT'S ZTK LEDGER", "TOMAS ,ANGELICA PASCUAL", "",
          "0102506", "PERSONAL", "260412", "0102506", "12/17/2026 09:19:00 PM", "<null>", "326", "0102506", "260412", "ZTK"},
         "Patient Ledger", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ScriptedDialogs dialogs;
        if (!c.prompt.isEmpty())
            expectPeriod(dialogs, c.prompt, QDate(2026, 12, 1), QDate(2026, 12, 15));
        const qsizetype before = windows().size();
        (reports.get()->*c.handler)();
        dialogs.verifyAllShown();
        ASSERT_EQ(windows().size(), before + 1) << "one more viewer";
        // Fatal, as the next two checks dereference the pointer.
        ASSERT_NE(ws().CurrentReport, nullptr);
        EXPECT_EQ(ws().CurrentReport->fileName(), c.file);
        // For the monthly report this list is company, address, title, "12/01/2026", "12/15/2026".
        // Swapping two values of the same type would still run, which is why the order is checked
        // here.
        EXPECT_EQ(received(*ws().CurrentReport), c.values);
        QMdiSubWindow *window = windows().last();
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_TRUE(window->isMaximized());
        frmReportViewer &v = viewer(int(windows().size()) - 1);
        EXPECT_EQ(v.CRViewer1->isGroupTreeShown(), c.groupTree);
        if (!c.prompt.isEmpty()) {
            // Besides passing the period to the report, the handlers leave it on the workstation
            // as text, and both ends are checked.
            EXPECT_EQ(ws().ReportDateFrom, period[0]);
            EXPECT_EQ(ws().ReportDateTo, period[1]);
        }
    }
}

TEST_F(UnitReportsTest, RequestStatusListsThePatientsDepartmentsInItsGroupTree)
{
    ScriptedDialogs dialogs;
    // Uses a real demo patient, because the tree is compared with that patient's requests in the
    // database.
    selectPatient(QStringLiteral("260412"));
    reports->mnuRS_Click();
    ASSERT_EQ(windows().size(), 1);
    const ReportView &view = *viewer(0).CRViewer1;
    // Found by its object name within the viewer, so the name "groupTree" is part of what this
    // test depends on.
    auto &tree = testui::control<QTreeWidget>(const_cast<ReportView *>(&view), QStringLiteral("groupTree"));
    EXPECT_TRUE(tree.isEnabled());
    QStringList departments;
    // Reads the top level alone, where the departments stand; anything nested below them is left
    // out of the comparison.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        departments << tree.topLevelItem(i)->text(0);
    // The expected names come straight from the tables, not from a fixed list, so changed demo
    // data does not break the test. DISTINCT and ORDER BY mean the tree must show each department
    // once, sorted by name.
    const Recordset expected = t.db().execute(QStringLiteral(
        "SELECT DISTINCT r.ItemName FROM STATION.tbNurseLogBook l JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID"
        " WHERE l.IDNum = '260412' ORDER BY r.ItemName"));
    QStringList names;
    for (int i = 0; i < expected.recordCount(); ++i)
        names << expected.value(i, 0).toString();
    // Two empty lists would compare equal, so a patient without requests must fail here first.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(departments, names);
    testui::saveScreenshot(area, QStringLiteral("unitreports-request-status"));
}

TEST_F(UnitReportsTest, CancellingTheDatePromptOpensNothing)
{
    const struct
    {
        const char *entry;
        Handler handler;
        // Chooses the way out of the prompt: true closes the window, false clicks the second
        // button. The table alternates the two, so both ways are tried across the reports.
        bool closeBox;
    } cases[] = {
        {"Audit Report", &UnitReports::mnuAudit_Click, false},
        {"Monthly Report", &UnitReports::mnuMonthly_Click, true},
        {"Census Report", &UnitReports::mnuDRCensus_Click, false},
        {"Income Report (Detailed)", &UnitReports::mnuDetailed_Click, true},
        {"Income Report (Summary)", &UnitReports::mnuSummary_Click, false},
        {"Delivery List, Daily Report", &UnitReports::mnuDeliveryDaily_Click, true},
        {"Delivery List, Monthly Report", &UnitReports::mnuDeliveryMonth_Click, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ScriptedDialogs dialogs; // no message either
        // Capturing by reference is enough here, because the prompt opens and closes within the
        // handler call of the same loop turn.
        dialogs.expectModal<frmReport>([&](frmReport &p) {
            if (c.closeBox)
                p.close();
            else
                testui::click(*p.cmdOption[1]);
        });
        (reports.get()->*c.handler)();
        dialogs.verifyAllShown();
        // Compared with empty rather than with a count before the call, as no case in this table
        // may open a viewer.
        EXPECT_TRUE(windows().isEmpty());
        EXPECT_EQ(ws().CurrentReport, nullptr);
        // A cancelled prompt must not leave half a period behind: both dates stay as empty as they
        // were at the start.
        EXPECT_TRUE(ws().ReportDateFrom.isEmpty() && ws().ReportDateTo.isEmpty());
    }
}

TEST_F(UnitReportsTest, OnlyTheCensusPromptStopsAtTheServerDate)
{
    const QDate serverDate = ws().ServerNow.date();
    // The audit prompt serves as the counterexample: it shows the limit belongs to the census and
    // not to the prompt in general.
    for (bool census : {true, false}) {
        SCOPED_TRACE(census ? "census" : "audit");
        ScriptedDialogs dialogs;
        dialogs.expectModal<frmReport>([&](frmReport &p) {
            // Checked for both reports: the prompt starts at the server's date, whether or not it
            // is limited to it.
            EXPECT_EQ(p.dtpFrom->date(), serverDate);
            for (QDateEdit *picker : {p.dtpFrom, p.dtpTo}) {
                picker->setDate(serverDate.addDays(3));
                // A date edit moves a date past its maximum back to the maximum. Three days ahead
                // therefore becomes the server date in the census prompt and stays as set in the
                // other.
                EXPECT_EQ(picker->date(), census ? serverDate : serverDate.addDays(3)) << picker->objectName().toStdString();
            }
            testui::click(*p.cmdOption[0]);
        });
        census ? reports->mnuDRCensus_Click() : reports->mnuAudit_Click();
        dialogs.verifyAllShown();
        // The limited date must also be the one the handler stores, not just the one the picker
        // displays.
        const QString last = values::formatDate(census ? serverDate : serverDate.addDays(3), values::DateForm::Date);
        EXPECT_EQ(ws().ReportDateTo, last);
    }
}

namespace {

// An empty hospital but for the rows a test adds: one employee, 2001
// DELA CRUZ, ANA, signs everything.
class UnitReportsOnFixtureTest : public UnitReportsTest
{
protected:
    UnitReportsOnFixtureTest() : UnitReportsTest(TestDatabase::Contents::Empty)
    {
        // Set by hand so the headings can be checked against known texts.
        ws().HospitalSettings.HospitalCompany = QStringLiteral("TEST GENERAL HOSPITAL");
        ws().HospitalSettings.HospitalAddress = QStringLiteral("1 Test Street");
        ws().HospitalSettings.HospitalTIN = QStringLiteral("123-456-789-000");
        // The audit builds its patient names from these rows, as in "DELA PAZ, ROSA". No tbPatient
        // rows are added, so selectPatient() would find nobody here.
        for (const auto &[hospNum, last, first] : {std::tuple{"T0001", "DELA PAZ", "ROSA"}, std::tuple{"T0002", "REYES", "MARIO"}})
            t.database().insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                                {{"HospNum", Value(hospNum)}, {"LastName", Value(last)}, {"FirstName", Value(first)}});
        // Names for the two departments that the ledger test prints. The other codes used below,
        // such as PH and LB, have no row, and the audit shows the bare code.
        for (const auto &[id, name] : {std::pair{"RB", "ROOM AND BOARD"}, std::pair{"CS", "CENTRAL SUPPLY ROOM"}})
            t.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {{"RevenueID", Value(id)}, {"ItemName", Value(name)}});
    }

    // Amount is the total of the line, not a unit price: 2 cannulas at 170 count as 170. Type "C"
    // marks a cancellation, which is stored with positive figures too; the reports turn them
    // negative.
    void charge(const char *idNum, const char *hospNum, const QDateTime &when, const char *revenue, const char *item,
                const char *description, double quantity, double amount, const char *slip, const char *type = "D",
                const char *station = "ZTK")
    {
        // A supervisor and a reason are stored for cancellations alone and stay null for ordinary
        // charges. The audit prints both under the name of the employee.
        t.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                            {{"HospNum", Value(hospNum)}, {"IDNum", Value(idNum)}, {"PatientType", Value("I")},
                             {"ChargeDate", Value(when)}, {"RevenueID", Value(revenue)}, {"ItemID", Value(item)},
                             {"Description", Value(description)}, {"Quantity", Value(quantity)}, {"Amount", Value(amount)},
                             {"TransType", Value(type)}, {"ChargeSlip", Value(slip)}, {"RoomID", Value("305")},
                             {"StationID", Value(station)}, {"UserID", Value("2001")},
                             {"SupervisorID", *type == 'C' ? Value("2001") : Value()},
                             {"CancelReason", *type == 'C' ? Value("DOUBLE ENTRY") : Value()}});
    }

    // The amount is positive and lowers the balance. The type decides the wording on the ledger:
    // DEPOSIT is listed as a PAYMENT and DISCOUNT as a CREDIT.
    void payment(const char *idNum, const char *hospNum, const QDateTime &when, const char *receipt, const char *type,
                 double amount)
    {
        t.database().insert(QStringLiteral("BILLING.tbBillPayment"),
                            {{"HospNum", Value(hospNum)}, {"IDNum", Value(idNum)}, {"PaymentDate", Value(when)},
                             {"ORNumber", Value(receipt)}, {"PaymentType", Value(type)}, {"Amount", Value(amount)}});
    }
};

// A moment in March 2026, the month both fixture tests use, so a call names just the day and the
// time.
QDateTime at(int day, int hour, int minute, int second = 0) { return values::makeDateTime(2026, 3, day, hour, minute, second); }

} // namespace

TEST_F(UnitReportsOnFixtureTest, TheAuditListsTheUnitsPostingsOfThePeriodDayByDayWithTheirTotals)
{
    // The first day adds up to 170 + 36 + 300 = 506.00.
    charge("260001", "T0001", at(2, 9, 15), "CS", "CS-0001", "IV CANNULA G18", 2, 170, "Z1001T");
    // One second later than the line before, so the expected order of the two does not hang on how
    // the database breaks a tie.
    charge("260001", "T0001", at(2, 9, 15, 1), "PH", "PH-0110", "PARACETAMOL 500MG TAB", 8, 36, "Z1001T");
    charge("260002", "T0002", at(2, 14, 40), "ZTK", "ZTK-NEB", "NEBULIZATION", 1, 300, "Z1002T");
    // Cancels the cannula charge of the day before, under the same slip. It counts on the day it
    // was posted: -170 + 280 = 110.00 for March 3.
    charge("260001", "T0001", at(3, 8, 5), "CS", "CS-0001", "IV CANNULA G18", 2, 170, "Z1001T", "C");
    charge("260002", "T0002", at(3, 10, 30), "LB", "CBC", "COMPLETE BLOOD COUNT", 1, 280, "Z1003T");
    // Outside the period, or posted by another station: not the unit's audit.
    charge("260002", "T0002", at(1, 23, 59, 59), "LB", "FBS", "FASTING BLOOD SUGAR", 1, 150, "Z1000T");
    // Midnight at the start of March 4 is the first moment after the period, as 23:59:59 on March
    // 1 is the last one before it. A period taken one step too wide at either end would list one
    // of them.
    charge("260002", "T0002", at(4, 0, 0), "LB", "UA", "URINALYSIS", 1, 120, "Z1004T");
    // Falls inside the period, so its station is the one thing that keeps it out.
    charge("260002", "T0002", at(2, 11, 0), "LB", "CBC", "COMPLETE BLOOD COUNT", 1, 280, "ER-1", "D", "ER");

    ScriptedDialogs dialogs;
    expectPeriod(dialogs, QStringLiteral("Enter Report Date for Audit Report"), QDate(2026, 3, 2), QDate(2026, 3, 3));
    reports->mnuAudit_Click();
    ASSERT_EQ(windows().size(), 1);
    const ReportDocument &doc = lastShown();
    // The texts are read from page 0 alone, so the whole report has to fit there.
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.texts(0);
    EXPECT_TRUE(inOrder(texts, {"TEST GENERAL HOSPITAL", "1 Test Street", "ZTK AUDIT REPORT",
                                "Postings from Monday, March 2, 2026 to Tuesday, March 3, 2026"}));
    // Each inOrder() call searches from the top again. Within this one the order proves that a
    // day's lines stand between its heading and its total, and that the earlier day comes first.
    EXPECT_TRUE(inOrder(texts, {"Postings of Monday, March 2, 2026",
                                "09:15:00 AM", "Z1001T", "T0001", "260001", "DELA PAZ, ROSA", "305", "CS", "CS-0001",
                                "IV CANNULA G18", "2", "170.00", "2001 DELA CRUZ, A.",
                                "09:15:01 AM", "Z1001T", "PARACETAMOL 500MG TAB", "8", "36.00",
                                "02:40:00 PM", "Z1002T", "REYES, MARIO", "NEBULIZATION", "300.00",
                                "3 line(s) posted on 03/02/2026; 0 cancellation(s)", "Total for the day", "506.00",
                                "Postings of Tuesday, March 3, 2026",
                                "08:05:00 AM", "Z1001T", "CANCELLED: IV CANNULA G18", "-2", "-170.00",
                                "2001 DELA CRUZ, A.\nApproved: 2001 DELA CRUZ, A.\nDOUBLE ENTRY",
                                "10:30:00 AM", "Z1003T", "COMPLETE BLOOD COUNT", "280.00",
                                "2 line(s) posted on 03/03/2026; 1 cancellation(s)", "Total for the day", "110.00"}));
    // Four charges make 170 + 36 + 300 + 280 = 786.00, and less the cancelled 170.00 that leaves
    // 616.00. This agrees with the two day totals, 506.00 + 110.00.
    EXPECT_TRUE(inOrder(texts, {"SUMMARY OF THE PERIOD", "Lines charged", "4", "Gross charges", "786.00",
                                "Lines cancelled", "1", "Less: cancellations", "170.00", "NET POSTINGS", "616.00"}));
    // inOrder() lets other texts pass, so the lines that must be missing need a check of their
    // own. The slip number stands for the line.
    for (const char *other : {"Z1000T", "Z1004T", "ER-1"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(texts.contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(UnitReportsOnFixtureTest, TheLedgerListsChargesAndCreditsWithTheRunningBalance)
{
    // A room charge has no slip, so the expected row below goes from the date straight to the
    // department.
    charge("260001", "T0001", at(2, 8, 0), "RB", "RB-B", "ROOM AND BOARD, ROOM 305", 1, 1200, "");
    // Inserted before the charge of the same moment, so the expected order cannot come from the
    // order of insertion.
    payment("260001", "T0001", at(2, 9, 0), "OR-300001", "DEPOSIT", 5000);
    // A charge of the same moment comes before the payment.
    charge("260001", "T0001", at(2, 9, 0), "CS", "CS-0001", "IV CANNULA G18", 2, 170, "Z1001T");
    charge("260001", "T0001", at(3, 8, 5), "CS", "CS-0001", "IV CANNULA G18", 2, 170, "Z1001T", "C");
    payment("260001", "T0001", at(3, 10, 0), "CM-50001", "DISCOUNT", 100);
    // The patient's other stay is not on this ledger.
    charge("250001", "T0001", at(2, 8, 30), "LB", "CBC", "COMPLETE BLOOD COUNT", 1, 280, "Z0999T");
    // Same patient and same days; only the stay's number differs, so a ledger chosen by hospital
    // number would list both of these.
    payment("250001", "T0001", at(2, 8, 30), "OR-299999", "CASH", 280);

    // The selection is filled in by hand, as the fixture has no admission row to read it from. The
    // discharge date stays unset.
    SelectedPatientRecord &p = ws().SelectedPatient;
    p.SelectedHospNum = QStringLiteral("T0001");
    p.SelectedIDNum = QStringLiteral("260001");
    p.PatientFullName = QStringLiteral("DELA PAZ ,ROSA");
    p.PatientAccountNo = QStringLiteral("T0001");
    p.PatientPayer = QStringLiteral("PERSONAL");
    p.PatientAdmissionDate = QStringLiteral("03/02/2026 07:45:00 AM");
    p.PatientRoomID = QStringLiteral("305");
    ScriptedDialogs dialogs;
    reports->mnuLedger_Click();
    ASSERT_EQ(windows().size(), 1);
    const ReportDocument &doc = lastShown();
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.texts(0);
    // Room and unit form a single text, spaces included, because inOrder() compares whole texts.
    EXPECT_TRUE(inOrder(texts, {"TEST GENERAL HOSPITAL", "1 Test Street", "TIN 123-456-789-000", "PATIENT'S ZTK LEDGER",
                                "DELA PAZ ,ROSA", "T0001", "260001", "PERSONAL", "305    Unit: ZTK",
                                "03/02/2026 07:45:00 AM"}));
    // The last figure of each row is the running balance: 1,200 + 170 = 1,370, less 5,000 is
    // -3,630, less the cancelled 170 is -3,800, less the discount of 100 is -3,900.
    EXPECT_TRUE(inOrder(texts, {"03/02/2026", "ROOM AND BOARD", "ROOM AND BOARD, ROOM 305", "1", "1,200.00", "1,200.00",
                                "03/02/2026", "Z1001T", "CENTRAL SUPPLY ROOM", "IV CANNULA G18", "2", "170.00", "1,370.00",
                                "03/02/2026", "OR-300001", "PAYMENT", "DEPOSIT", "5,000.00", "-3,630.00",
                                "03/03/2026", "Z1001T", "CANCELLED: IV CANNULA G18", "-2", "-170.00", "-3,800.00",
                                "03/03/2026", "CM-50001", "CREDIT", "DISCOUNT", "100.00", "-3,900.00"}));
    // The cancellation lowers the charges and is not counted as a credit: 1,200 + 170 - 170 =
    // 1,200.00. Payments and credits are 5,000 + 100 = 5,100.00, and the difference is the last
    // running balance.
    EXPECT_TRUE(inOrder(texts, {"Total charges", "1,200.00", "Total payments and credits", "5,100.00", "BALANCE", "-3,900.00"}));
    for (const char *other : {"Z0999T", "OR-299999"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(other))) << other;
}

namespace {

// Every report file the workstation opens, with the number of values its
// caller passes and the subreports that get values of their own.
struct CatalogueEntry
{
    // Matched without regard to case, so the spelling here need not be that of the file on disk.
    const char *file;
    int values;
    // Empty for most reports; otherwise pairs of a subreport's name and the number of values it
    // takes.
    std::vector<std::pair<const char *, int>> subreports = {};
};

const std::vector<CatalogueEntry> &catalogue()
{
    // Built once, on the first call, and kept until the program ends, so the pointers catalogued()
    // hands out stay valid.
    static const std::vector<CatalogueEntry> entries = {
        {"Audit_report.RPT", 5},
        {"Monthly_Report.RPT", 5},
        {"DROR_Census_Report.RPT", 3},
        {"Nurse_Station_Income_Detailed.RPT", 3},
        {"Nurse_Station_Income_Summary.RPT", 3},
        {"Delivery_List.RPT", 2},
        {"CensusByStation_QLN.rpt", 1},
        {"CashBasisAllPatients.RPT", 0},
        {"PatientDischargeNoticeStatus.RPT", 1},
        {"List_of_RequestOrders.Rpt", 1},
        {"Patient_Ledger.RPT", 16},
        {"StatementOfAccountPatientsLedgerByDepartment.RPT", 17, {{"HospitalBill", 1}, {"MedicalFee", 1}}},
        {"Diet_List.Rpt", 4},
        {"NurseDischargeReport.rpt", 3},
        {"Posted Medicines.RPT", 1},
        {"Posted Supplies.RPT", 1},
        {"List_Of_Proccess_Request_New.rpt", 2},
        {"LabRequestForm.RPT", 18},
        {"LabRequestForm_Reprint.RPT", 18},
        {"LabRequestForm_Cytology.rpt", 6},
        {"LabRequestForm_Surgical.rpt", 6},
        {"RadioResult.Rpt", 5},
        {"Exam_2DEcho_Adult.rpt", 15}, // 11 from the package print
        {"Exam_Hemodynamic.rpt", 4},
        {"Carotid.rpt", 1},
        {"Carotid2.rpt", 1},
        {"ArterialUpper.rpt", 1},
        {"ArterialUpper2.rpt", 1},
        {"ArterialLower.rpt", 1},
        {"ArterialLower2.rpt", 1},
        {"RenalArtery.rpt", 1},
        {"Transcranial.rpt", 1},
        {"ResultECG.rpt", 1},
        {"VenousUpper.rpt", 1},
        {"VenousLower.rpt", 1},
        {"AbdominalAorta2.rpt", 1},
        // Shared by the heart-station forms, which link their values.
        {"HeartStation_Heading.rpt", 5},
        {"HeartStation_Reading.rpt", 3},
        {"HeartStation_Measurements.rpt", 1},
        {"LaboratoryResult_InTabularFormat_Graph.rpt", 2},
        {"LaboratoryResult.rpt", 11}, // the laboratory result viewer's document
        {"EEGReport.Rpt", 1},
        {"EMG-NCVReport.Rpt", 1, {{"NCVDataReport", 2}, {"EMGDataReport", 2}}},
        // Shared by the two neurology reports.
        {"Neurology_Heading.rpt", 3},
        {"Neurology_Reading.rpt", 1},
        {"Charge_Slip_New.RPT", 16},
        {"Assessment_Slip.RPT", 9},
    };
    return entries;
}

const CatalogueEntry *catalogued(const QString &file)
{
    // The extensions are spelled .RPT, .Rpt and .rpt, so the comparison ignores case. Null means
    // the name is not in the catalogue.
    for (const CatalogueEntry &e : catalogue())
        if (file.compare(QLatin1StringView(e.file), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

// The report file names the program's sources spell in their string
// literals, comments left out: what the built screens open.
QStringList reportNamesInSources()
{
    // The file name at the end of the literal, after any folder.
    static const QRegularExpression literal(QStringLiteral("\"(?:[^\"]*[\\\\/])?([^\"\\\\/]+\\.rpt)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    QDirIterator it(QStringLiteral(KESTROVA_SOURCES_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Each line is a copy, which the comment search below may cut short.
        for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // A "//" outside a literal starts a comment.
            bool inText = false;
            // Stops one character early, because each step also looks at the next one.
            for (qsizetype i = 0; i + 1 < line.size(); ++i) {
                // A quote after a backslash belongs to the text and does not end it.
                if (line[i] == u'"' && (i == 0 || line[i - 1] != u'\\'))
                    inText = !inText;
                if (!inText && line[i] == u'/' && line[i + 1] == u'/') {
                    // In open("a//b.rpt"); // "c.rpt" the first pair of slashes lies inside a
                    // literal and stays, while the second cuts the line, so b.rpt alone is found.
                    // The loop has to end here, as the line is now shorter.
                    line.truncate(i);
                    break;
                }
            }
            for (auto m = literal.globalMatch(line); m.hasNext();) {
                // The captured part is the bare name: a literal "Reports/Diet_List.Rpt" gives
                // Diet_List.Rpt.
                const QString name = m.next().captured(1);
                // This comparison minds the case, so two spellings of one file are both kept and
                // each is looked up later.
                if (!names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

} // namespace

TEST(ReportCatalogue, EveryReportABuiltScreenOpensIsACatalogueFileInTheReportFolder)
{
    const QStringList opened = reportNamesInSources();
    // Also a check on the scan itself: files known to be opened must turn up among the names, in
    // exactly the same spelling, so a scan that missed them does not pass quietly.
    for (const QString &name : UnitReports::reportFiles())
        EXPECT_TRUE(opened.contains(name)) << name.toStdString() << " is opened by the unit reports";
    for (const QString &name : opened) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(catalogued(name), nullptr) << "not a file of the catalogue";
        // The catalogue and the folder are checked separately, so a failure tells whether the
        // entry or the file is missing.
        const QString path = reports::findInFolder(kReportFolder, name);
        EXPECT_FALSE(path.isEmpty()) << "no such file in " << kReportFolder.toStdString() << ", whatever its case";
    }
}

TEST(ReportCatalogue, EveryReportFileTakesTheValuesItsCallersPass)
{
    // QDir's name filters ignore case unless told otherwise, so this finds the .RPT and .Rpt files
    // too.
    const QStringList files = QDir(kReportFolder).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    // An empty or wrong folder would let the loop pass without checking anything. Eleven is the
    // number of different files the unit's handlers open.
    ASSERT_GE(files.size(), 11);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const CatalogueEntry *entry = catalogued(name);
        // Goes from the files to the catalogue, so a report file added to the folder needs an
        // entry. An entry without a file is not an error in this test.
        ASSERT_NE(entry, nullptr) << "a report file no screen opens";
        std::unique_ptr<Report> report;
        // Opening reads the real file, so one that cannot be loaded fails here under its own name.
        ASSERT_NO_THROW(report = Report::open(QDir(kReportFolder).filePath(name)));
        EXPECT_EQ(report->parameterCount(), entry->values);
        // Checks the subreports listed in the entry; one that is not listed goes unremarked, so a
        // subreport with values of its own should be added there.
        for (const auto &[subreport, values] : entry->subreports) {
            const Report *sub = report->subreport(QString::fromLatin1(subreport));
            ASSERT_NE(sub, nullptr) << subreport;
            EXPECT_EQ(sub->parameterCount(), values) << subreport;
        }
    }
}
