// The department pickers and the request lists in the chart window itself:
// the other-departments list through the chart's own guard, the discharge
// gate asking the request service, and on the demo data a nurse who orders
// from a picker, saves, finds the requests pending on the second tab and
// cancels one under a supervisor's sign-in.
#include "kestrova/chart/chartfixture.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/sendrequeststab.h"
#include "kestrova/discharge/frmhbps.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/requeststatuspage.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/installationsettings.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/wiring.h"
#include "demochart.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;
using Icon = Dialogs::Icon;

const QString kMessage = QStringLiteral("Message");

// The name goes in as given, spaces included: "CT-Scan " yields "(CT-Scan  Department)" with two
// blanks, and an empty name yields "( Department)". The cases below depend on these exact texts.
QString clearedMessage(const QString &name)
{
    return QStringLiteral("Patient is already cleared by (") + name
           + QStringLiteral(" Department). If you have requests to make, notify the Billing staff immediately for "
                            "further instructions.....");
}

// The other-departments lines and a few exams of two pickers, on the chart
// fixture's hospital.
void addOtherDepartments(ChartFixture &f)
{
    // The first three are departments the chart's guard knows; XX is there for the cases of one it
    // does not know.
    const char *const departments[][2] = {{"CT", "CT-SCAN"}, {"AU", "AUDIOMETRY"}, {"NE", "NEUROLOGY"},
                                          {"XX", "ACUPUNCTURE"}};
    int order = 0;
    for (const auto &d : departments) {
        // A line needs both rows: the revenue code gives the name, and the station's row puts the
        // department on the list of ZTK. SortOrder runs from 1 for CT to 4 for XX.
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {{"RevenueID", Value(d[0])}, {"ItemName", Value(d[1])}});
        f.database().insert(QStringLiteral("STATION.tbNurseRequestDepartment"),
                            {{"StationID", Value("ZTK")}, {"RevenueID", Value(d[0])}, {"SortOrder", Value(++order)}});
    }
    for (const auto &[dept, code, name] : {std::tuple{"CT", "CTHP", "CT SCAN, HEAD PLAIN"},
                                          std::tuple{"AU", "PTA", "PURE TONE AUDIOMETRY"}})
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoDiagnosticExam"),
                            {{"RevenueID", Value(dept)}, {"ExamID", Value(code)}, {"Exam", Value(name)},
                             {"Status", Value("A")}, {"RateB", Value(1000.0)}});
}

// Matches the end of the displayed text, not the code field, and the first hit wins. A code that
// is also the ending of another line's text would find whichever line comes first. Gives -1 when
// nothing matches, so callers test the row before clicking it.
int lineEndingWith(const CatalogueList &list, const QString &code)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.text(row).endsWith(code))
            return row;
    return -1;
}

TEST(ChartOtherDepartments, TheChartsGuardRefusesOrLetsThePickerOpen)
{
    const QString auCashBasis = QStringLiteral(
        "The patient's account has been placed under cash basis for ( Audiometry Charges ) by the Credit & Collection "
        "Officer. Please refer to Credit & Collection Department for further instructions.");
    const QString closed = QStringLiteral(
        "The patient's account has already been closed . If you have charges to make, notify the Billing staff immediately "
        "for further instructions.....");
    // One row per situation. An empty message means that no message may appear, a null picker name
    // that no form may open, and untick that the line is ticked beforehand so that the click takes
    // the tick away. The last field is the state of the tick after everything has been answered.
    const struct
    {
        const char *what;
        const char *code;
        bool outPatient;
        bool untick;
        std::function<void(ChartFixture &)> setUp;
        QString message;
        Icon icon;
        const char *opens; // the picker shown, or nullptr
        bool tickedAfter;
    } cases[] = {
        {"CT-scan has cleared the patient", "CT", false, false,
         [](ChartFixture &f) { f.clearDepartment(ChartFixture::kInIdNum, "CT", Value(makeDateTime(2026, 12, 30, 8, 0))); },
         clearedMessage(QStringLiteral("CT-Scan ")), Icon::Information, nullptr, false},
        {"an in-patient on cash basis for audiometry", "AU", false, false,
         [](ChartFixture &f) { f.setAdmission("OkeyAU", Value(0)); }, auCashBasis, Icon::Exclamation, nullptr, false},
        {"an out-patient is never on cash basis", "AU", true, false, {}, {}, Icon::None, "frmAudio", false},
        {"a closed account keeps the tick", "CT", false, false,
         [](ChartFixture &f) { f.setAdmission("BillingDate", Value(makeDateTime(2026, 12, 30, 8, 0))); }, closed,
         Icon::Exclamation, nullptr, true},
        {"neurology cleared keeps its tick", "NE", false, false,
         [](ChartFixture &f) { f.clearDepartment(ChartFixture::kInIdNum, "NE", Value(makeDateTime(2026, 12, 30, 8, 0))); },
         clearedMessage(QStringLiteral("Neurology")), Icon::Information, nullptr, true},
        {"a department the guard does not know is tested under no name", "XX", false, false,
         [](ChartFixture &f) { f.clearDepartment(ChartFixture::kInIdNum, "XX", Value(makeDateTime(2026, 12, 30, 8, 0))); },
         clearedMessage(QString()), Icon::Information, nullptr, true},
        {"a department the guard does not know opens nothing", "XX", false, false, {}, {}, Icon::None, nullptr, true},
        {"taking a tick away hears no cash basis", "CT", false, true, [](ChartFixture &f) { f.setAdmission("OkeyCT", Value(0)); },
         {}, Icon::None, nullptr, false},
        {"taking a tick away still hears the clearance", "CT", false, true,
         [](ChartFixture &f) { f.clearDepartment(ChartFixture::kInIdNum, "CT", Value(makeDateTime(2026, 12, 30, 8, 0))); },
         clearedMessage(QStringLiteral("CT-Scan ")), Icon::Information, nullptr, false},
    };
    // Each case builds its own hospital and its own dialog script, so a clearance or a cash-basis
    // flag set for one case cannot reach the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChartFixture f;
        f.setRights(QStringLiteral("|1"));
        addOtherDepartments(f);
        // A case without preparation holds an empty std::function, and calling that would throw.
        // The preparation runs before the chart is opened, so the chart loads a patient who is
        // already in the state under test.
        if (c.setUp)
            c.setUp(f);
        frmFinal &chart = c.outPatient ? f.openOutPatient() : f.openInPatient();
        CatalogueList &others = *chart.sendRequestsTab->orders->lstListOthers;
        const QString code = QString::fromLatin1(c.code);
        const int row = lineEndingWith(others, code);
        ASSERT_GE(row, 0);
        // Ticked before any dialog is queued; the click further down is then the one that takes
        // the tick away.
        if (c.untick)
            others.setChecked(row, true);
        // The message is queued ahead of the click because it is shown while the click is still
        // being handled.
        if (!c.message.isEmpty())
            dialogs.expectMessage(c.message, kMessage, c.icon);
        // The picker is expected by its form name, and the cast to the common picker base lets one
        // handler leave whichever picker it is. A form that is no DepartmentPicker makes the
        // reference cast throw.
        if (c.opens)
            dialogs.expectModal(QString::fromLatin1(c.opens), [](QWidget &w) { dynamic_cast<DepartmentPicker &>(w).exitPicker(); });
        testui::clickLine(others, row);
        dialogs.verifyAllShown();
        // The line is looked up again instead of reusing the row, so the check does not rely on
        // the list having kept its order.
        EXPECT_EQ(others.isChecked(lineEndingWith(others, code)), c.tickedAfter);
        // This applies to the refused audiometry case: the picker is never shown, yet its form is
        // already loaded and holds the text of the clicked line. The check has to come before
        // unloadAll(), which takes the form away.
        if (std::string(c.code) == "AU" && !c.outPatient) {
            EXPECT_EQ(f.ws().forms().find<frmAudio>()->txtAUDept->text(), others.text(row))
                << "the department box is written before the cash-basis test";
        }
        // Unloaded while the fixture still exists; the chart and list references of this pass must
        // not be used after this.
        f.ws().forms().unloadAll();
    }
}

// Runs the discharge button twice on the same hospital, once with a waiting request and once
// without. The dialog that answers is the result: a refusal message in the first pass, the
// discharge order form in the second.
TEST(ChartDischargeGate, AskTheRequestServiceWhetherRequestsArePending)
{
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending ? "a request without a description waits" : "nothing waits");
        ScriptedDialogs dialogs;
        ChartFixture f;
        f.setRights(QStringLiteral("|6"));
        // Only processed or revoked requests, and one waiting whose first field is empty.
        f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                            {{"IDNum", Value(ChartFixture::kInIdNum)}, {"ItemID", Value("CBC")}, {"RevenueID", Value("LB")},
                             {"RequestDate", Value(makeDateTime(2026, 12, 29, 8, 0))},
                             {"ProcessDate", Value(makeDateTime(2026, 12, 29, 9, 0))}});
        // Waiting means here that the row has no ProcessDate. It also has no Description, so a
        // test of the grid's first field alone would take the list for empty and let the discharge
        // through.
        if (pending)
            f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                                {{"IDNum", Value(ChartFixture::kInIdNum)}, {"ItemID", Value("UA")}, {"RevenueID", Value("LB")},
                                 {"RequestDate", Value(makeDateTime(2026, 12, 30, 8, 0))}, {"StationID", Value("ZTK")}});
        // Opened only after the rows are in, so that the chart loads them.
        frmFinal &chart = f.openInPatient();
        if (pending)
            dialogs.expectMessage(QStringLiteral("You can`t send discharge order at this time.There are still pending requests."),
                                  kMessage, Icon::Information);
        else
            dialogs.expectModal<frmHBPS>([](frmHBPS &order) { order.Command1[2]->click(); });
        // The button's handler is called directly; the dialog queued above appears during this
        // call.
        chart.cmdNextPatient_Click(6);
        dialogs.verifyAllShown();
        // The grid agrees with the gate: it is enabled in the pass with a waiting request and
        // disabled in the other, where the processed CBC alone does not count.
        EXPECT_EQ(chart.mshflexProcessed[1]->isEnabled(), pending);
        f.ws().forms().unloadAll();
    }
}

// The chart is opened on its status tab while nothing waits, and the request is then written
// straight to the database, past the chart. Only the click on the view button can bring it into
// the grid.
TEST(ChartRequestStatus, RefreshShowsARequestMadeSinceTheLoad)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient(frmFinal::kRequestStatus);
    FlexGrid &pending = *chart.mshflexProcessed[RequestStatusPage::kPending];
    // Shows the starting state; without it the enabled grid at the end would prove nothing about
    // the refresh.
    EXPECT_FALSE(pending.isEnabled());
    f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                        {{"IDNum", Value(ChartFixture::kInIdNum)}, {"ItemID", Value("CBC")}, {"RevenueID", Value("LB")},
                         {"Description", Value("COMPLETE BLOOD COUNT")}, {"StationID", Value("ZTK")},
                         {"RequestDate", Value(makeDateTime(2026, 12, 30, 8, 0))}});
    // The button is found by its object name, index included, among the chart's children.
    testui::click(testui::control<QPushButton>(&chart, QStringLiteral("cmdView(0)")));
    EXPECT_TRUE(pending.isEnabled());
    // Row 0 holds the headings, and column 1 the description.
    EXPECT_EQ(pending.textMatrix(1, 1), "COMPLETE BLOOD COUNT");
    f.ws().forms().unloadAll();
}

// Meant to be called from the handler of the modal sign-in. The window is made active first, since
// the focus and the typed keys need an active window. Return after the user ID goes on to the
// access code, and Return after the code submits, so no button is clicked. The demo's nurse and
// supervisor share one access code, so only the user ID is passed in.
void signIn(frmTransaction_UserValidation &w, const QString &user)
{
    testui::showActive(w);
    w.txtUserID->setFocus();
    testui::type(*w.txtUserID, user);
    testui::press(*w.txtUserID, Qt::Key_Return);
    testui::type(*w.txtAccessCode, QStringLiteral("demo"));
    testui::press(*w.txtAccessCode, Qt::Key_Return);
}

// Two requests are made through the windows and one of them is cancelled; the CT exam is left
// alone, so it can show at the end that only the chosen request went away. The codes, the log
// number and the slip found on the way are kept in locals, because the list or row they were read
// from may have changed by the time they are compared.
TEST(ChartRequestStatus, ANurseOrdersFromAPickerSavesAndCancelsOneRequestUnderASupervisorsSignIn)
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo, QStringLiteral("2004")}; // a staff nurse
    Workstation &ws = t.ws();
    wireSubsystems(ws);
    InstallationSettings settings;
    settings.applyTo(ws);
    // The pending grid shows the time of the request, and that cell is compared with demoNow()
    // later on, so the clock must not run.
    t.database().clock().setFixed(TestDatabase::demoNow());
    mdiDRMenu main{ws, StartupEnvironment{}};
    main.resize(1280, 860);
    testui::showActive(main);

    // An in-patient whom CT-scan and x-ray may charge, without these exams waiting.
    frmFinal *opened = openDemoInPatient(
        t, QStringLiteral("p.BillingDate IS NULL AND p.OkeyCT = 1 AND p.OkeyXray = 1"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDeptClearance c WHERE c.IDNum = p.IDNum)"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum"
                          "                 AND l.RevenueID IN ('CT', 'XR') AND l.CancelDate IS NULL AND l.ProcessDate IS NULL)"));
    // Null when no demo patient meets the conditions; everything below needs the chart.
    ASSERT_TRUE(opened);
    frmFinal &chart = *opened;
    SendRequestsPage &orders = *chart.sendRequestsTab->orders;

    // The CT-scan picker, from the other-departments list.
    CatalogueList &others = *orders.lstListOthers;
    const int ctLine = lineEndingWith(others, QStringLiteral("CT"));
    ASSERT_GE(ctLine, 0);
    // Set inside the picker's handler and used after the picker has closed, to recognise the exam
    // among the order lines and in the grid.
    QString ctExam;
    // The dialogs are nested: the remarks form opens from a tick inside the picker, so it is
    // queued from within the picker's own handler, which runs while the click on the department
    // line is still in progress.
    dialogs.expectModal<frmCTfile>([&](frmCTfile &w) {
        testui::showActive(w);
        // Makes sure that row 2 exists before it is read. A failure here leaves only the handler,
        // not the whole test.
        ASSERT_GT(w.lstListCT->count(), 3);
        const int row = 2;
        // The code is taken from the line itself, so the test does not depend on which CT exams
        // the demo catalogue holds.
        ctExam = w.lstListCT->line(row).code;
        dialogs.expectModal<frmRemarks>([](frmRemarks &r) { r.Command1->click(); });
        w.lstListCT->scrollTo(w.lstListCT->model()->index(row, 0));
        testui::clickLine(*w.lstListCT, row);
        testui::saveScreenshot(w, QStringLiteral("frmCTfile-demo"));
        // Leaving the picker ends its modal loop, and only then does the click on the department
        // line return.
        testui::click(*w.cmdCtexit);
    });
    testui::clickLine(others, ctLine);
    dialogs.verifyAllShown();
    const int xray = lineEndingWith(*orders.lstListXray, QStringLiteral("CXPA"));
    ASSERT_GE(xray, 0);
    dialogs.expectModal<frmRemarks>([](frmRemarks &r) { r.Command1->click(); });
    testui::clickLine(*orders.lstListXray, xray);
    dialogs.verifyAllShown();
    // Held as a separate list and checked before the save, after which the page has no unsent
    // lines. The order is that of ticking: the CT exam from the picker first, then the x-ray.
    const QList<OrderLine> lines = orders.orderLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].dept, "CT");
    EXPECT_EQ(lines[0].code, ctExam);
    EXPECT_FALSE(lines[0].amount.trimmed().isEmpty()) << "priced by the room class";

    // Save, signed by the nurse, for the attending doctor.
    dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &w) { signIn(w, QStringLiteral("2004")); });
    // Follows the sign-in in the queue, as it does on the screen; the doctor offered by the form
    // is accepted unchanged.
    dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
    testui::click(*orders.cmdSave);
    dialogs.verifyAllShown();
    // After a completed save the page counts nothing as waiting to be sent.
    EXPECT_FALSE(orders.hasUnsentLines());

    // Both wait on the second tab, the latest first.
    testui::clickTab(*chart.tabSSTab1, frmFinal::kRequestStatus);
    FlexGrid &pending = *chart.mshflexProcessed[RequestStatusPage::kPending];
    EXPECT_TRUE(pending.isEnabled());
    // Searches the grid anew on each call, because rows move or vanish when the list is filled
    // again after the cancellation. It starts at 1 to pass over the headings, compares column 5,
    // which holds the exam code, and gives -1 when the exam is not listed.
    auto rowOf = [&pending](const QString &code) {
        for (int row = 1; row < pending.rows(); ++row)
            if (pending.textMatrix(row, 5) == code)
                return row;
        return -1;
    };
    // The row is searched for, not assumed: both requests carry the same fixed time, so the time
    // does not tell which of them comes first.
    const int ctRow = rowOf(ctExam);
    ASSERT_GE(ctRow, 1);
    ASSERT_GE(rowOf(QStringLiteral("CXPA")), 1);
    EXPECT_EQ(pending.textMatrix(ctRow, 3), "CT");
    // The cell holds formatted text, so the expected value goes through the same formatter instead
    // of being written out here.
    EXPECT_EQ(pending.textMatrix(ctRow, 4), values::formatDateTime(TestDatabase::demoNow(), values::DateForm::DateTimeAmPm));
    testui::saveScreenshot(main, QStringLiteral("chart-request-status-pending"));
    // Scrolled sideways for the second picture and then set back to column 1, the column that is
    // double-clicked further down.
    pending.setLeftCol(6);
    testui::saveScreenshot(pending, QStringLiteral("chart-pending-requests-scrolled"));
    pending.setLeftCol(1);

    // A supervisor signs the cancellation of the x-ray, which the save charged
    // directly: its charge is cancelled with it.
    const QString supervisor =
        t.database()
            .scalar(QStringLiteral("SELECT EmployeeID FROM PASSWORD.tbpasswordmain WHERE Position = 'NURSE SUPERVISOR' "
                                   "ORDER BY EmployeeID LIMIT 1"))
            .toString();
    // An empty ID would make the sign-in and the CancelBy comparison meaningless.
    ASSERT_FALSE(supervisor.isEmpty());
    const int xrayRow = rowOf(QStringLiteral("CXPA"));
    // The last column carries the LogID, the key by which the request is found in the log book
    // once it has left the grid.
    const QString logId = pending.textMatrix(xrayRow, pending.cols() - 1);
    // Read before the cancellation; the charge rows are later found by this slip number.
    const Value slip =
        t.database().scalar(QStringLiteral("SELECT ReferenceNum FROM STATION.tbNurseLogBook WHERE LogID = ?"), {Value(logId)});
    ASSERT_FALSE(slip.isNull()) << "the demo charges x-rays at the save";
    // The cancellation asks first and then wants a signature, so the question and the sign-in are
    // queued in that order before the double-click.
    dialogs.expectMessage(QStringLiteral("Are you sure you want to Cancel this request?"), {}, Icon::Question,
                          Dialogs::Answer::Yes);
    dialogs.expectModal<frmTransaction_UserValidation>([&supervisor](frmTransaction_UserValidation &w) { signIn(w, supervisor); });
    testui::doubleClickCell(pending, xrayRow, 1);
    dialogs.verifyAllShown();

    // The signer is recorded, not the nurse who is logged in at the workstation.
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT CancelBy FROM STATION.tbNurseLogBook WHERE LogID = ?"), {Value(logId)}),
              Value(supervisor));
    // Searching the refilled grid shows both sides: the x-ray is gone, and the CT exam still
    // waits.
    EXPECT_EQ(rowOf(QStringLiteral("CXPA")), -1) << "no longer pending";
    EXPECT_GE(rowOf(ctExam), 1);
    // A cancelled charge is not deleted: a second row is added for the same slip and item. By
    // ChargeID, row 0 is the charge of the save and row 1 the cancelling entry, with type C and
    // the supervisor as its user.
    const Recordset charges = t.db().execute(
        QStringLiteral("SELECT TransType, UserID FROM BILLING.tbBillCharge WHERE ChargeSlip = ? AND ItemID = 'CXPA' ORDER BY ChargeID"),
        {slip});
    ASSERT_EQ(charges.recordCount(), 2);
    EXPECT_EQ(charges.value(1, 0), Value("C"));
    EXPECT_EQ(charges.value(1, 1), Value(supervisor));
    testui::saveScreenshot(main, QStringLiteral("chart-request-status-cancelled"));
    // The forms go while the main window and the workstation they belong to still exist.
    ws.forms().unloadAll();
}

} // namespace
