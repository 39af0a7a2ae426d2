// Ordering from the chart itself on the demo data: the chart opened for an
// in-patient, ticks in its lists through its own request guard, priced
// order lines by the patient's room class, unticks and a removal; a
// closed account keeps the tick and orders nothing.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/sendrequeststab.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/frmrequest.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/wiring.h"
#include "keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The members build on each other in this order: the workstation is taken from t, and the main
// window is built on that workstation. Changing the order would use members that do not exist yet.
struct ChartOrders : ::testing::Test
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo, QStringLiteral("2004")}; // a staff nurse
    Workstation &ws = t.ws();
    mdiDRMenu main{ws, StartupEnvironment{}};

    ChartOrders()
    {
        wireSubsystems(ws);
        // The clock stands at the same moment that open() puts into its query, so the patient
        // picked and the chart opened go by one date.
        t.database().clock().setFixed(TestDatabase::demoNow());
        main.resize(1280, 860);
        testui::showActive(main);
    }

    // Opens the chart for the first in-patient the condition picks, as the
    // patient list does, and loads its header.
    SendRequestsPage &open(const QString &condition)
    {
        // The condition is joined in as SQL text and may use the alias p. The fixed part passes
        // over patients who have an uncancelled log entry for one of the four exams that is
        // unprocessed or was processed today or later, so no earlier request stands in the way of
        // the orders.
        const Recordset patient = t.db().execute(
            QStringLiteral("SELECT p.HospNum, p.IDNum, r.RoomClassID FROM PATIENT_DATA.tbPatient p "
                           "JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK' "
                           "WHERE p.DischDate IS NULL AND ")
            + condition
            + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum "
                             "  AND l.ItemID IN ('CBC', 'CREA', 'CXPA', 'UWAB') AND l.CancelDate IS NULL "
                             "  AND (l.ProcessDate IS NULL OR l.ProcessDate >= date(?))) "
                             "ORDER BY p.IDNum LIMIT 1"),
            {Value(TestDatabase::demoNow())});
        // An ASSERT cannot be used in a function that returns a value, and there is no page to
        // return, so the test is ended by an exception.
        if (patient.isEof())
            throw std::runtime_error("no demo patient fits");
        // The selection is filled in before the chart is opened, as the patient list would leave
        // it. price() later reads the room class from here.
        SelectedPatientRecord &selected = ws.SelectedPatient;
        selected.SelectedHospNum = patient.field(u"HospNum").toString();
        selected.SelectedIDNum = patient.field(u"IDNum").toString();
        selected.PatientType = QStringLiteral("I");
        selected.PatientRoomClass = patient.field(u"RoomClassID").toString();
        frmFinal &chart = frmFinal::Open_Chart(ws, selected.SelectedHospNum, selected.SelectedIDNum, frmFinal::kSendRequests);
        // The timer is fired by hand so that the test need not wait for it.
        chart.Timer1->tick();
        return *chart.sendRequestsTab->orders;
    }

    // Looks a line up by its code, because the lists are sorted by text and a place would shift
    // with the demo data. Gives -1 if the code is not listed.
    static int lineOf(const CatalogueList &list, const QString &code)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.line(i).code == code)
                return i;
        return -1;
    }
    // A failed ASSERT here leaves only this helper and not the test that called it. The line is
    // scrolled into view first because the click is made on the line as shown. Ticking a line that
    // is already ticked takes the tick away.
    void tick(CatalogueList &list, const QString &code)
    {
        const int row = lineOf(list, code);
        ASSERT_GE(row, 0) << code.toStdString();
        list.scrollTo(list.model()->index(row, 0));
        testui::clickLine(list, row);
    }
    // The remarks window is modal and opens during the click, so its answer must be lined up
    // before the tick. The check afterwards fails if the window never came.
    void order(CatalogueList &list, const QString &code)
    {
        dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
        tick(list, code);
        dialogs.verifyAllShown();
    }
    // The room class is the end of the column name, after Rate, so it is put into the statement as
    // text and only the code is bound as a value. The leading blank is there because the grid's
    // amounts carry one.
    QString price(const char *table, const char *codeColumn, const QString &code)
    {
        return QStringLiteral(" ")
               + t.database()
                     .scalar(QStringLiteral("SELECT Rate%1 FROM BUILD_FILE.%2 WHERE %3 = ?")
                                 .arg(ws.SelectedPatient.PatientRoomClass, QLatin1StringView(table),
                                      QLatin1StringView(codeColumn)),
                             {Value(code)})
                     .toString();
    }
};

// Goes into the query of open(), hence the alias p. It asks for an account not closed, all three
// permissions set, and no department clearance for the stay.
const QString kOpenAllowed =
    QStringLiteral("p.BillingDate IS NULL AND p.OkeyLab = 1 AND p.OkeyXray = 1 AND p.OkeyUltra = 1 "
                   "AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDeptClearance c WHERE c.IDNum = p.IDNum)");

TEST_F(ChartOrders, TicksInTheChartFillItsOrderGridWithPricedLinesAndUnticksTakeThemOut)
{
    SendRequestsPage &orders = open(kOpenAllowed);
    order(*orders.lstListLaboratory, QStringLiteral("CBC"));
    order(*orders.lstListLaboratory, QStringLiteral("CREA"));
    order(*orders.lstListXray, QStringLiteral("CXPA"));
    order(*orders.lstListUltra, QStringLiteral("UWAB"));

    const QList<OrderLine> lines = orders.orderLines();
    // The checks below use fixed places, so the count must be right first. The lines stand in the
    // order they were ticked: CBC, CREA, CXPA, UWAB.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].amount, price("tbCoLabExam", "LabExamID", QStringLiteral("CBC")));
    EXPECT_EQ(lines[2].amount, price("tbCoXrayExam", "XrayExamID", QStringLiteral("CXPA")));
    EXPECT_EQ(lines[3].amount, price("tbCoUltraExam", "UltraExamID", QStringLiteral("UWAB")));
    // An empty rate would turn price() into a single blank, which could match an equally blank
    // amount. This rules that out.
    for (const OrderLine &line : lines)
        EXPECT_NE(line.amount.trimmed(), "") << line.code.toStdString();
    orders.mshflexOrders->showCell(1, ordergrid::SECTION); // the prices in sight
    testui::saveScreenshot(main, QStringLiteral("chart-orders"));

    // Takes two lines out in different ways. A second click on the ticked X-ray exam unticks it,
    // with no remarks window expected. The double click on grid row 1, the first below the
    // heading, removes CBC.
    tick(*orders.lstListXray, QStringLiteral("CXPA"));
    testui::doubleClickCell(*orders.mshflexOrders, 1, ordergrid::DESCRIPTION);
    QStringList codes;
    for (const OrderLine &line : orders.orderLines())
        codes << line.code;
    EXPECT_EQ(codes, (QStringList{"CREA", "UWAB"}));
    // Removal works in both directions: CBC was taken out in the grid, and its tick in the list
    // must go as well.
    EXPECT_FALSE(orders.lstListLaboratory->isChecked(lineOf(*orders.lstListLaboratory, QStringLiteral("CBC"))));
    EXPECT_FALSE(orders.lstListXray->isChecked(lineOf(*orders.lstListXray, QStringLiteral("CXPA"))));
    EXPECT_TRUE(orders.lstListUltra->isChecked(lineOf(*orders.lstListUltra, QStringLiteral("UWAB"))));
}

TEST_F(ChartOrders, SearchLaboratoryExamsOpensRequestEntryWhoseAcceptedLinesJoinTheOrderGridPriced)
{
    // Exams the chart's short list does not offer, none of them waiting for the patient.
    SendRequestsPage &orders = open(kOpenAllowed + QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook w WHERE w.IDNum = p.IDNum AND w.ItemID IN ('RETI', 'HDL'))"));
    // Puts one line into the grid first, so the test can tell lines that are added from lines that
    // replace.
    order(*orders.lstListXray, QStringLiteral("CXPA"));

    // The request entry runs inside the click on cmdLabMore further down, so this script and the
    // two remarks answers have to be queued beforehand, in the order the windows appear.
    dialogs.expectModal<frmRequest>([this](frmRequest &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Laboratory Request Entry"));
        testui::showActive(w);
        w.txtEntry->setFocus();
        // RETI is entered and its other fields are passed with Enter. For HDL a Y is typed, which
        // has to arrive as the stat mark of that line.
        typeKeys(QStringLiteral("RETI{Enter}{Enter}{Enter}HDL{Enter}Y{Enter}"));
        testui::saveScreenshot(w, QStringLiteral("chart-request-entry"));
        w.cmdOption[frmRequest::kAccept]->click();
    });
    // One remarks window for each accepted exam, RETI and then HDL.
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
    orders.cmdLabMore->click();
    dialogs.verifyAllShown();

    const QList<OrderLine> lines = orders.orderLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].code, QStringLiteral("CXPA"));
    EXPECT_EQ(lines[1].dept, QStringLiteral("LB"));
    EXPECT_EQ(lines[1].code, QStringLiteral("RETI"));
    EXPECT_EQ(lines[1].amount, price("tbCoLabExam", "LabExamID", QStringLiteral("RETI")));
    EXPECT_EQ(lines[2].code, QStringLiteral("HDL"));
    EXPECT_EQ(lines[2].amount, price("tbCoLabExam", "LabExamID", QStringLiteral("HDL")));
    EXPECT_EQ(lines[2].stat, QStringLiteral("Y"));
    orders.mshflexOrders->showCell(3, ordergrid::SECTION);
    testui::saveScreenshot(main, QStringLiteral("chart-orders-from-request-entry"));
}

TEST_F(ChartOrders, AClosedAccountKeepsTheTickAndOrdersNothing)
{
    // Any patient with a billing date will do; the permissions are left out of the condition.
    SendRequestsPage &orders = open(QStringLiteral("p.BillingDate IS NOT NULL"));
    dialogs.expectMessageStartingWith(QStringLiteral("The patient's account has already been closed . "),
                                      QStringLiteral("Message"), Dialogs::Icon::Exclamation);
    // Uses tick and not order, because the closed account has to stop the request before a remarks
    // window opens.
    tick(*orders.lstListXray, QStringLiteral("CXPA"));
    dialogs.verifyAllShown();
    // The tick stays although no line was made, so here a ticked exam does not mean an ordered
    // one.
    EXPECT_TRUE(orders.lstListXray->isChecked(lineOf(*orders.lstListXray, QStringLiteral("CXPA"))));
    EXPECT_FALSE(orders.hasUnsentLines());
}

} // namespace
