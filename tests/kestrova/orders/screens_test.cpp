// The order tab on the demo data, as a nurse uses it: ticks fill the order
// grid with priced lines and unticks take them out again. Screenshots of
// the tab, the remarks dialog with its specimen list and a picker are
// saved for a person to look at.
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/frmremarks.h"
#include "orderfixture.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Clicks catalogue entries on an order tab over the demo data and reads back the grid, the ticks
// and the picker that result. The fixture fixes the clock, finds a patient the clicks can be tried
// on, hands that patient to the tab and then loads it, so both tests start from a loaded page.
// Each remarks dialog is queued in the script before the click that opens it, and verifyAllShown
// afterwards proves that the whole queue was used. Prices are checked against the catalogue tables
// instead of fixed numbers.
struct DemoTab : ::testing::Test
{
    ScriptedDialogs dialogs;
    OrderTab tab{TestDatabase::Contents::Demo};

    DemoTab()
    {
        // The query below binds the same demoNow, so what counts as processed today agrees between
        // the choice of patient and the tab's own clock.
        tab.database().clock().setFixed(TestDatabase::demoNow());
        // An in-patient of the unit in a semi-private room, with none of the
        // exams below waiting or processed today.
        const Recordset patient = tab.t.db().execute(
            QStringLiteral("SELECT p.IDNum, r.RoomClassID FROM PATIENT_DATA.tbPatient p "
                           "JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID "
                           "WHERE p.DischDate IS NULL AND p.BillingDate IS NULL AND r.RoomClassID = 'C' "
                           "AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum "
                           "  AND l.ItemID IN ('CBC', 'GSCS', 'CXPA', 'KUB', 'UWAB') AND l.CancelDate IS NULL "
                           "  AND (l.ProcessDate IS NULL OR l.ProcessDate >= date(?))) "
                           "ORDER BY p.IDNum LIMIT 1"),
            {Value(TestDatabase::demoNow())});
        // The patient and the room class have to be in place before load. The class C found here
        // is also why the test below compares the amounts with RateC.
        tab.chart.idNum = patient.field(u"IDNum").toString();
        tab.ws().SelectedPatient.PatientRoomClass = patient.field(u"RoomClassID").toString();
        tab.load();
    }
};

TEST_F(DemoTab, TicksFillTheOrderGridWithPricedLinesAndUnticksTakeThemOut)
{
    SendRequestsPage &page = tab.page;
    // A blood count has one specimen; a culture asks which specimen.
    expectRemarksEnter(dialogs);
    tab.click(*page.lstListLaboratory, QStringLiteral("CBC"));
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        testui::saveScreenshot(w, QStringLiteral("frmRemarks_specimens"));
        // The pick in row 1 of the specimen list is what the order grid later shows as specimen
        // 11.
        testui::clickCell(*w.mshflexSpecimen, 1, 2);
        w.txtRemarks->setFocus();
        testui::type(*w.txtRemarks, QStringLiteral("wound, left foot"));
        w.Command1->click();
    });
    tab.click(*page.lstListLaboratory, QStringLiteral("GSCS"));
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        testui::saveScreenshot(w, QStringLiteral("frmRemarks"));
        w.Command1->click();
    });
    tab.click(*page.lstListXray, QStringLiteral("CXPA"));
    expectRemarksEnter(dialogs);
    tab.click(*page.lstListXray, QStringLiteral("KUB"));
    expectRemarksEnter(dialogs);
    tab.click(*page.lstListUltra, QStringLiteral("UWAB"));
    dialogs.verifyAllShown();

    ASSERT_EQ(tab.orderedCodes(), (QStringList{"CBC", "GSCS", "CXPA", "KUB", "UWAB"}));
    for (const OrderLine &line : page.orderLines()) {
        SCOPED_TRACE(line.code.toStdString());
        // The code is looked up in the three catalogues joined as one table, so the same query
        // serves laboratory, x-ray and ultrasound lines. The grid's amount has a leading blank for
        // the sign position: a rate of 350.0 is expected as a blank followed by 350, without
        // decimals.
        const double expected =
            tab.database()
                .scalar(QStringLiteral("SELECT Amount FROM (SELECT RateC AS Amount, LabExamID AS Code FROM BUILD_FILE.tbCoLabExam "
                                       "UNION ALL SELECT RateC, XrayExamID FROM BUILD_FILE.tbCoXrayExam "
                                       "UNION ALL SELECT RateC, UltraExamID FROM BUILD_FILE.tbCoUltraExam) WHERE Code = ?"),
                        {Value(line.code)})
                .toDouble();
        EXPECT_EQ(line.amount, " " + QString::number(expected)) << "priced for room class C";
        EXPECT_EQ(line.qty, "1");
    }
    // Row 0 is not an order line, so the second pick, the culture, stands in row 2. The remark was
    // typed in small letters and is expected in capitals.
    EXPECT_EQ(tab.cell(2, ordergrid::REMARKS), "WOUND, LEFT FOOT");
    EXPECT_EQ(tab.cell(2, ordergrid::SPECIMEN), "11");
    page.mshflexOrders->setCurrentCell(2, ordergrid::DESCRIPTION);
    page.mshflexOrders->showCell(2, ordergrid::SECTION); // the prices in sight
    testui::saveScreenshot(tab.frame, QStringLiteral("SendRequestsPage"));

    // A second click on a ticked entry unticks it. One line is taken from the middle of the grid
    // and one from its top, so the rest must close up in their old order, and CXPA must keep its
    // tick although KUB in the same list loses its own.
    tab.click(*page.lstListXray, QStringLiteral("KUB"));
    tab.click(*page.lstListLaboratory, QStringLiteral("CBC"));
    EXPECT_EQ(tab.orderedCodes(), (QStringList{"GSCS", "CXPA", "UWAB"}));
    EXPECT_FALSE(tab.isTicked(*page.lstListXray, QStringLiteral("KUB")));
    EXPECT_TRUE(tab.isTicked(*page.lstListXray, QStringLiteral("CXPA")));
}

TEST_F(DemoTab, APickerShowsItsWholeCatalogueAligned)
{
    DepartmentPicker &heart = tab.ws().forms().get<frmHeart>(tab.ws());
    heart.list()->setChecked(1, true);
    testui::showActive(heart);
    testui::saveScreenshot(heart, QStringLiteral("frmHeart"));
    ASSERT_GT(heart.list()->count(), 5);
    // Counting from 0, the department code stands at positions 50 to 52 of every entry, here HS
    // and a blank. A description that ran past its column would push the code to the right and
    // fail on that entry.
    for (int i = 0; i < heart.list()->count(); ++i)
        EXPECT_EQ(heart.list()->text(i).mid(50, 3), "HS ");
    testui::click(*heart.exitButton());
    EXPECT_FALSE(heart.isVisible());
    EXPECT_TRUE(heart.list()->isChecked(1)) << "Exit only hides the picker";
}

} // namespace
