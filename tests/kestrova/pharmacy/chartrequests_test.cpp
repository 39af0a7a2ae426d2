// From the chart on the demo data, as a nurse does it: F6 opens pharmacy
// entry after the chart's guard, a code and a few first letters picked from
// the list make two rows, Save signs her in and asks the doctor, and the
// rows wait in the chart's list of pending requests; F7 the same for
// central supply. Action button 8 records a medicine given.
#include "components/druglisting.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/requeststatustab.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/frmuser.h"
#include "kestrova/common/installationsettings.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/keyscript.h"
#include "kestrova/orders/requeststatuspage.h"
#include "kestrova/pharmacy/frmadministeredmeds.h"
#include "kestrova/pharmacy/frmcsrentry.h"
#include "kestrova/pharmacy/frmphentry.h"
#include "kestrova/wiring.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include "../orders/demochart.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Queues the answer to the sign-in window, so call it before the click on Save that opens that
// window. The user is kept as a pointer until then; pass a string literal, not the text of a
// temporary.
void signIn(ScriptedDialogs &dialogs, const char *user)
{
    dialogs.expectModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, QString::fromLatin1(user));
        // Return is pressed in both boxes: it ends the user number first and, in the access code,
        // finishes the sign-in, so no button is clicked.
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, QStringLiteral("demo"));
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

// The codes the chart's pending list shows for a department.
QStringList pendingCodes(frmFinal &chart, const QString &department)
{
    const FlexGrid &pending = *chart.requestStatusTab->statusLists->mshflexProcessed[RequestStatusPage::kPending];
    // The columns are looked up by their captions, so the order of the grid's columns does not
    // matter here. If either caption is missing the result is empty, and a comparison with
    // expected codes fails instead of reading a wrong column.
    int dept = -1, code = -1;
    for (int c = 0; c < pending.cols(); ++c) {
        const QString caption = pending.textMatrix(0, c).trimmed();
        if (caption == u"DEPT")
            dept = c;
        if (caption.compare(u"Code", Qt::CaseInsensitive) == 0)
            code = c;
    }
    QStringList codes;
    if (dept < 0 || code < 0)
        return codes;
    for (int r = 1; r < pending.rows(); ++r)
        if (pending.textMatrix(r, dept).trimmed() == department)
            codes << pending.textMatrix(r, code).trimmed();
    // Sorted so that the tests compare which codes are pending and not the order the grid shows
    // them in.
    codes.sort();
    return codes;
}

TEST(ChartRequests, ANurseRequestsMedicinesWithF6AndSuppliesWithF7)
{
    // Declared first and therefore destroyed last, after the workstation and the windows that use
    // it.
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo, QStringLiteral("2004")}; // a staff nurse
    Workstation &ws = t.ws();
    wireSubsystems(ws);
    InstallationSettings settings; // the demo installation's cipher
    // Has to come before the sign-ins, which check an access code. The other test in this group
    // signs no one in and does without it.
    settings.applyTo(ws);
    // With the clock fixed, the requests are stored with exactly this moment, and the count below
    // can search for it.
    t.database().clock().setFixed(TestDatabase::demoNow());

    // An in-patient whose pharmacy and central supply take requests, without
    // a request of these items waiting.
    frmFinal *opened = openDemoInPatient(
        t, QStringLiteral("p.BillingDate IS NULL AND p.OkeyPH = 1 AND p.OkeyCS = 1"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDeptClearance c WHERE c.IDNum = p.IDNum)"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum"
                          "                 AND l.ItemID IN ('10111', '10171', '20001', '20015') AND l.CancelDate IS NULL)"));
    ASSERT_TRUE(opened);
    frmFinal &chart = *opened;
    testui::showActive(chart);
    // The function key goes to whichever widget has the focus, so the focus has to be inside the
    // chart before F6 is pressed.
    chart.txtStatus->setFocus();
    const QString idNum = ws.SelectedPatient.SelectedIDNum;

    // Pharmacy: a code, then the first letters of a name.
    dialogs.expectModal<frmPHEntry>([&](frmPHEntry &entry) {
        testui::showActive(entry);
        // Queued before the keys because the list opens in the middle of them, at the Enter after
        // co-a. By then the letters are in capitals, as the search text shows.
        dialogs.expectModal<DrugListing>([](DrugListing &list) {
            EXPECT_EQ(list.txtSearch->text(), QStringLiteral("CO-A"));
            EXPECT_TRUE(list.pick(QStringLiteral("10171")));
        });
        // The first Enter looks up the code and the next two take the cursor through the rest of
        // the row to a new one, where the letters are typed. The picked item therefore lands in
        // row 2.
        typeKeys(QStringLiteral("10111{Enter}{Enter}{Enter}co-a{Enter}"));
        EXPECT_EQ(entry.mshflexEntry->textMatrix(2, 2), QStringLiteral("CO-AMOXICLAV 625MG TAB"));
        // Save asks for the sign-in first and for the requesting doctor after it, and the two
        // answers are queued in that order.
        signIn(dialogs, "2004");
        dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
        testui::saveScreenshot(entry, QStringLiteral("pharmacy_entry_demo"));
        entry.cmdMedOption[frmPHEntry::kSave]->click();
    });
    testui::pressInFocus(Qt::Key_F6);
    dialogs.verifyAllShown();
    // The exact request time singles out the two lines of this save from requests the patient may
    // already have. They are marked as urgent and carry the nurse who signed in.
    EXPECT_EQ(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE IDNum = ? AND RevenueID = 'PH'"
                                         " AND RequestDate = ? AND IsStat = 'Y' AND UserID = '2004'"),
                          {Value(idNum), Value(TestDatabase::demoNow())})
                  .toInteger(),
              2);
    // The patient may have other pharmacy requests pending. The filter keeps whole codes that
    // match, and the list is already sorted, so the order is certain.
    EXPECT_EQ(pendingCodes(chart, QStringLiteral("PH")).filter(QRegularExpression(QStringLiteral("^(10111|10171)$"))),
              (QStringList{"10111", "10171"}));

    // Central supply: a code, then first letters.
    dialogs.expectModal<frmCSREntry>([&](frmCSREntry &entry) {
        testui::showActive(entry);
        dialogs.expectModal<DrugListing>([](DrugListing &list) {
            // Checked before the pick, so that an item missing from the list is told apart from a
            // pick that fails.
            EXPECT_TRUE(list.listedCodes().contains(QStringLiteral("20015")));
            EXPECT_TRUE(list.pick(QStringLiteral("20015")));
        });
        // Code, quantity 2 and an Enter past the empty remarks lead to row 2. There the letters
        // open the list, and the picked item gets the quantity 1.
        typeKeys(QStringLiteral("20001{Enter}2{Enter}{Enter}iv can{Enter}1{Enter}"));
        signIn(dialogs, "2004");
        testui::saveScreenshot(entry, QStringLiteral("supply_entry_demo"));
        entry.cmdMedOption[frmCSREntry::kSave]->click();
    });
    // The pharmacy window had the activation. The chart needs it and the focus back, or F7 would
    // not reach it.
    testui::showActive(chart);
    chart.txtStatus->setFocus();
    testui::pressInFocus(Qt::Key_F7);
    dialogs.verifyAllShown();
    EXPECT_EQ(pendingCodes(chart, QStringLiteral("CS")).filter(QRegularExpression(QStringLiteral("^(20001|20015)$"))),
              (QStringList{"20001", "20015"}));
}

TEST(ChartRequests, ANurseRecordsAMedicineSheGaveWithButton8)
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo, QStringLiteral("2004")}; // a staff nurse
    Workstation &ws = t.ws();
    wireSubsystems(ws);
    t.database().clock().setFixed(TestDatabase::demoNow());
    // An in-patient with a posted medicine of which some is left to give.
    frmFinal *opened = openDemoInPatient(
        t, QStringLiteral("EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum AND l.RevenueID = 'PH'"
                          " AND l.ProcessDate IS NOT NULL AND l.CancelDate IS NULL AND l.Quantity > IFNULL((SELECT"
                          " SUM(a.Quantity) FROM STATION.tbNurseAdministeredMeds a WHERE a.IDNum = l.IDNum"
                          " AND a.DrugCode = l.ItemID AND a.RequestNum = l.RequestNum), 0))"));
    ASSERT_TRUE(opened);
    frmFinal &chart = *opened;

    dialogs.expectModal<frmAdministeredMeds>([&](frmAdministeredMeds &meds) {
        testui::showActive(meds);
        FlexGrid &list = *meds.mshflexMeds;
        int row = 1;
        // Skips medicines already given in full: column 5 is the quantity given and column 4 the
        // quantity posted. With 2 posted and 2 given the row is passed over, with 1 given it is
        // taken.
        while (row < list.rows() && list.textMatrix(row, 5).toDouble() >= list.textMatrix(row, 4).toDouble())
            ++row;
        ASSERT_LT(row, list.rows());
        const double given = list.textMatrix(row, 5).toDouble();
        testui::clickCell(list, row, 2);
        EXPECT_TRUE(meds.cmdOption[frmAdministeredMeds::kSave]->isEnabled());
        // The details show a blank row when there is nothing to list, so the row count alone would
        // report one administration. An empty first cell therefore counts as 0, and otherwise the
        // captions are taken off: 3 rows make 2.
        const int earlier = meds.mshflexDetails->textMatrix(1, 1).isEmpty() ? 0 : meds.mshflexDetails->rows() - 1;

        // She picks herself as the one who gave it.
        dialogs.expectModal<frmUser>([](frmUser &picker) {
            testui::showActive(picker);
            picker.txtEmployeeID->setText(QStringLiteral("2004"));
            testui::click(*picker.cmdSearch);
            testui::doubleClickCell(*picker.grdUsers, 1, 2);
        });
        testui::click(*meds.cmdUserSearch);
        // Read before the save, which empties the label. It is trimmed because the label starts
        // with a space and the details list does not.
        const QString nurse = meds.lblInfo[2]->text().trimmed();
        EXPECT_FALSE(nurse.isEmpty());
        meds.txtQuantity->setText(QStringLiteral("1"));
        dialogs.expectMessage(QStringLiteral("Data successfully saved!"), QString(), Dialogs::Icon::Information);
        testui::click(*meds.cmdOption[frmAdministeredMeds::kSave]);

        // The list has been read again by now, and the same medicine is expected in the same row
        // with one more given.
        EXPECT_EQ(list.textMatrix(row, 5).toDouble(), given + 1);
        // The captions, the earlier administrations and the new one. If there were none before,
        // the new one takes the place of the blank row and the count is 2.
        ASSERT_EQ(meds.mshflexDetails->rows(), 1 + earlier + 1);
        const int last = meds.mshflexDetails->rows() - 1;
        EXPECT_EQ(meds.mshflexDetails->textMatrix(last, 3), nurse);
        EXPECT_EQ(meds.mshflexDetails->textMatrix(last, 4), QStringLiteral("1"));
        testui::saveScreenshot(meds, QStringLiteral("administered_meds_demo"));
        // Ends the window, so that the click on the chart's button below can return.
        testui::click(*meds.cmdOption[frmAdministeredMeds::kExit]);
    });
    // The handler above runs during this click. The check that follows fails if the button did not
    // open the window.
    chart.cmdNextPatient[8]->click();
    dialogs.verifyAllShown();
}

} // namespace
