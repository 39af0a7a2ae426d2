// Post Charges on the demo data, as a nurse meets it: one of today's
// in-patients is charged one of the unit's services and a supply of central
// supply, the staff nurse signs, the slip opens in a viewer, the lines are
// on the patient's account and in the posted-charges list, and a supervisor
// cancels the supply. The CDF details of a patient granted CDF, the
// unit charge list cancelling a respiratory-therapy supply, and a late
// charge on one of the demo's receivables, as the head nurse posts it.
#include "kestrova/charges/frmcdfviewing.h"
#include "kestrova/charges/frmcharge.h"
#include "kestrova/charges/frmlistcharges.h"
#include "kestrova/charges/frmrecievable.h"
#include "kestrova/charges/frmsearchrecievable.h"
#include "kestrova/charges/modcdf.h"
#include "kestrova/common/frmsupervisoraccesscode.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/installationsettings.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Queues the answers for a sign-in dialog that is not open yet: the lambda runs when the form
// under test shows its modal validation window. Call it before the click that saves, because that
// click does not return until the dialog has been answered. The lambda keeps the pointer and not a
// copy of the text, so pass a string literal such as "2004", which outlives the wait.
void signIn(ScriptedDialogs &dialogs, const char *user)
{
    dialogs.expectModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        // The ID is confirmed with Return before the access code is typed, the order a nurse uses.
        // The Return after the code is what submits the dialog; no button is clicked.
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, QString::fromLatin1(user));
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, QStringLiteral("demo"));
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
}

TEST(ChargesOnTheDemo, ANurseChargesAServiceAndASupplyAndASupervisorCancelsOne)
{
    // Declared first and so destroyed last: the script of expected dialogs outlives the
    // workstation and its forms, which could still open one while they close.
    ScriptedDialogs dialogs;
    InstallationSettings settings;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2004"));
    Workstation &ws = t.ws();
    // The settings go onto the workstation before the report service is built, because
    // reportServiceSetup takes the same workstation as its input.
    settings.applyTo(ws);
    QMdiArea area;
    area.resize(1200, 860);
    area.show();
    // The report service is given the address of the local area, where its viewers open as
    // sub-windows. The area is destroyed before the workstation, so the test takes the service off
    // again at its end.
    ws.setReports(std::make_unique<ReportService>(ws.CurrentReport,
                                                  reportServiceSetup(ws, &area, QStringLiteral(KESTROVA_REPORTS_DIR))));
    // One row, and the same one on each run: the lowest IDNum among patients neither discharged
    // nor billed whose OkeyZTK is set. Later lines read the columns by position: 0 the IDNum, 1
    // the HospNum, 2 the room, 3 the attending doctor.
    const Recordset stay = t.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.RoomID, p.AttendingDr1 FROM PATIENT_DATA.tbPatient p"
        "  JOIN PATIENT_DATA.tbPatient2 n ON n.IDNum = p.IDNum"
        " WHERE p.DischDate IS NULL AND p.BillingDate IS NULL AND n.OkeyZTK <> 0 ORDER BY p.IDNum LIMIT 1"));
    ASSERT_FALSE(stay.isEmpty());
    const QString idNum = stay.value(0, 0).toString();
    // The first active item stocked at location 21. The entry grid has to show that same 21 in
    // column 7 of the supply's row, so changing the location here means changing it there.
    const QString supply = t.database()
                               .scalar(QStringLiteral("SELECT s.ItemID FROM INVENTORY.tbInvStock s JOIN INVENTORY.tbInvMaster m"
                                                      " ON m.ItemID = s.ItemID WHERE s.LocationID = '21' AND m.Status = 'A'"
                                                      " ORDER BY s.ItemID LIMIT 1"))
                               .toString();
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    ws.ChartPatientExtras.AttendingDoctorCode = stay.value(0, 3).toString(); // as the chart's load sets it
    ws.PatientSearch().ValidateAdmission(idNum);
    // The form takes departments as one text each, the code, " - " and the trimmed name, built
    // here from the first two columns of the procedure's result.
    QStringList departments;
    const Recordset codes = t.db().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
    for (int r = 0; r < codes.recordCount(); ++r)
        departments << codes.value(r, 0).toString() + QStringLiteral(" - ") + codes.value(r, 1).toString().trimmed();

    frmCharge &w = ws.forms().get<frmCharge>(ws);
    // The patient's details are passed by control name, so the keys have to match the text boxes
    // of the form.
    w.Fill_FromChart(QStringLiteral("POST CHARGES"), departments, QStringLiteral("ZTK"),
                     {{"txtId", idNum}, {"txtPno", stay.value(0, 1).toString()}, {"txtRoom", stay.value(0, 2).toString()}});
    w.resize(1200, 860);
    testui::showActive(w);
    w.txtEntry->setFocus();
    // Typed as one run, so the order is that of the form's prompts: department, item, quantity.
    // The bare Enter after ZTK-NEB accepts the quantity prompt as it stands, while the supply gets
    // a 2, which the posted list must show later. The service lands in row 1 of the grid and the
    // supply in row 2, as the next checks expect.
    typeKeys(QStringLiteral("ZTK{Enter}ZTK-NEB{Enter}{Enter}CS{Enter}") + supply + QStringLiteral("{Enter}2{Enter}"));
    EXPECT_EQ(w.mshflexEntry->textMatrix(1, 3), QStringLiteral("NEBULIZATION"));
    EXPECT_FALSE(w.mshflexEntry->textMatrix(1, 5).isEmpty()) << "priced by the room's class";
    EXPECT_EQ(w.mshflexEntry->textMatrix(2, 7), QStringLiteral("21"));
    // Both dialogs are queued before Save is clicked, in the order in which the form asks: first
    // the signature, then the requesting doctor. The second is matched by its object name, as this
    // test does not include its class.
    signIn(dialogs, "2004");
    dialogs.expectModal(QStringLiteral("frmRequestingDoctor"), [](QWidget &d) {
        testui::click(testui::control<QPushButton>(&d, QStringLiteral("cmdOption")));
    });
    testui::click(*w.Command1[frmCharge::kSave]);
    dialogs.verifyAllShown();
    // The service and the supply share one slip viewer. The size is asserted because the next line
    // takes the last window, which an empty list does not have.
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().last()->windowTitle(), QStringLiteral("Print ChargeSlip"));
    // The slip number is not known beforehand, so it is read from the account. The patient may
    // have had this item before; the highest ChargeID picks the line just posted.
    const QString slip = t.database()
                             .scalar(QStringLiteral("SELECT ChargeSlip FROM BILLING.tbBillCharge WHERE IDNum = ? AND ItemID = ?"
                                                    " ORDER BY ChargeID DESC LIMIT 1"),
                                     {Value(idNum), Value(supply)})
                             .toString();
    // Just the frame of the number is checked, a leading Z and a closing T, because the part
    // between them depends on the charges already in the demo data.
    EXPECT_TRUE(slip.startsWith(u'Z') && slip.endsWith(u'T'));

    testui::showActive(w);
    testui::click(*w.Command1[frmCharge::kList]);
    FlexGrid &list = *w.mshflexList;
    // Row 0 holds the headings, so the search starts at 1. Item and slip must both match, since an
    // older charge of the same item would have another slip. With no match, row ends equal to
    // rows() and the assertion below stops the test before a cell is read.
    int row = 1;
    while (row < list.rows() && !(list.textMatrix(row, 2) == supply && list.textMatrix(row, 6) == slip))
        ++row;
    ASSERT_LT(row, list.rows()) << "the supply is listed";
    EXPECT_EQ(list.textMatrix(row, 4), QStringLiteral("2"));
    // The click makes this the current row, which is the one the Cancel button acts on.
    testui::clickCell(list, row, 2);
    dialogs.expectMessage(QStringLiteral("Are you sure you want to Cancel this Charge?"), QString(), Dialogs::Icon::Question,
                          Dialogs::Answer::Yes);
    // A different user, 2002, signs here, not the nurse 2004 who posted the charge. The remarks
    // are filled in first, because the Return after the access code submits the dialog.
    dialogs.expectModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode &s) {
        testui::showActive(s);
        s.txtRemarks->setPlainText(QStringLiteral("not used"));
        s.txtUserID->setFocus();
        testui::type(*s.txtUserID, QStringLiteral("2002"));
        testui::press(*s.txtUserID, Qt::Key_Return);
        testui::type(*s.txtAccessCode, QStringLiteral("demo"));
        testui::press(*s.txtAccessCode, Qt::Key_Return);
    });
    testui::click(*w.cmdOption[frmCharge::kCancel]);
    dialogs.verifyAllShown();
    // The same row index is used after the cancel: the line has to stay where it was, with column
    // 5 down to zero, and not vanish from the list.
    EXPECT_EQ(list.textMatrix(row, 5), QStringLiteral("0")) << "the supply is cancelled";
    testui::saveScreenshot(w, QStringLiteral("charges_demo"));
    // The order of the clean-up matters: the forms go first, then the viewers, then the report
    // service, all while the area they use still exists. subWindowList returns its own list, so
    // deleting a window does not disturb the loop.
    ws.forms().unloadAll();
    for (QMdiSubWindow *sub : area.subWindowList())
        delete sub;
    ws.setReports(nullptr);
}

// The charge window of a patient granted CDF, opened as the patient list
// leaves the selection: its hidden button shows the amounts of the summary.
TEST(ChargesOnTheDemo, TheCDFDetailsOfAPatientGrantedCDF)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2004"));
    Workstation &ws = t.ws();
    // The grant is looked up by hospital number and the CP ledger entry by admission, so the
    // patient found has both. The lowest IDNum is taken to keep the choice the same on each run.
    const Recordset granted = t.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum FROM PATIENT_DATA.tbPatient p"
        " WHERE p.DischDate IS NULL AND EXISTS (SELECT 1 FROM BILLING.tbDrebCDFTransaction c WHERE c.HospNum = p.HospNum)"
        "   AND EXISTS (SELECT 1 FROM BILLING.tbBillLedgerEntry e WHERE e.IDNum = p.IDNum AND e.RevenueID = 'CP')"
        " ORDER BY p.IDNum LIMIT 1"));
    ASSERT_FALSE(granted.isEmpty()) << "the demo grants CDF to some of today's patients";
    // The selection is filled before the charge form is fetched, because the test then reads the
    // state of cmdCDF without calling anything on the form first.
    ws.SelectedPatient.SelectedIDNum = granted.value(0, 0).toString();
    ws.SelectedPatient.SelectedHospNum = granted.value(0, 1).toString();
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    modCDF::CdfAmounts a;
    // The summary is computed here directly and later compared with the dialog's texts. The test
    // therefore shows that the two agree and holds no fixed amounts, which would change with the
    // demo data. The returned answer must also equal the enabled state of the form's button.
    const bool answer = modCDF::Compute_CDFSummary(ws, ws.SelectedPatient.SelectedIDNum, ws.SelectedPatient.SelectedHospNum, a);
    // Compared with zero and not required to be positive: deposits and credits above the charges
    // would make the bill negative.
    EXPECT_NE(a.HospBill, 0) << "charges less deposits and credits";
    EXPECT_GT(a.TotalCDF, 0);
    EXPECT_GT(a.PaidCDF, 0) << "Billing applied some of it";

    frmCharge &w = ws.forms().get<frmCharge>(ws);
    EXPECT_EQ(w.cmdCDF->isEnabled(), answer);
    EXPECT_FALSE(w.cmdCDF->isVisible());
    // The amounts are captured by reference, which works because the dialog opens and closes
    // inside cmdCDF_Click, while they are still in scope. Closing it is part of the script;
    // otherwise the modal call would not return.
    dialogs.expectModal<frmCdfViewing>([&](frmCdfViewing &v) {
        EXPECT_EQ(v.txtHospBill->text(), frmCdfViewing::amountText(a.HospBill));
        EXPECT_EQ(v.txtTotalCDF->text(), frmCdfViewing::amountText(a.TotalCDF));
        EXPECT_EQ(v.txtPaidCDF->text(), frmCdfViewing::amountText(a.PaidCDF));
        EXPECT_EQ(v.txtCDFBalance->text(), frmCdfViewing::amountText(a.CDFBalance));
        EXPECT_EQ(v.txtNetHospBill->text(), frmCdfViewing::amountText(a.NetHospBill));
        testui::saveScreenshot(v, QStringLiteral("cdf_details_demo"));
        testui::click(*v.cmdClose);
    });
    // Called as a method and not through a mouse click, as the button is not visible.
    w.cmdCDF_Click();
    dialogs.verifyAllShown();
    ws.forms().unloadAll();
}

// The unit charge list of a patient charged a respiratory-therapy supply:
// a supervisor cancels it and it goes back to the stockroom.
TEST(ChargesOnTheDemo, TheUnitChargeListCancelsARespiratorySupply)
{
    ScriptedDialogs dialogs;
    InstallationSettings settings;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2004"));
    Workstation &ws = t.ws();
    settings.applyTo(ws);
    // The oldest RS charge of a patient still in the hospital. Department, item and slip identify
    // the line in the list below, and the item is used again for the stock card.
    const Recordset charged = t.db().execute(QStringLiteral(
        "SELECT c.IDNum, c.HospNum, c.RoomID, c.ItemID, c.ChargeSlip FROM BILLING.tbBillCharge c"
        "  JOIN PATIENT_DATA.tbPatient p ON p.IDNum = c.IDNum"
        " WHERE c.RevenueID = 'RS' AND p.DischDate IS NULL ORDER BY c.ChargeID LIMIT 1"));
    ASSERT_FALSE(charged.isEmpty());
    // The list takes its patient from the selection, so these fields must be set before the form
    // is fetched.
    ws.SelectedPatient.SelectedIDNum = charged.value(0, 0).toString();
    ws.SelectedPatient.SelectedHospNum = charged.value(0, 1).toString();
    ws.SelectedPatient.PatientRoomID = charged.value(0, 2).toString();
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    frmListCharges &w = ws.forms().get<frmListCharges>(ws);
    testui::showActive(w);
    FlexGrid &list = *w.mshflexList;
    // Department, item and slip are compared together, because the patient may have other lines
    // with the same item or on the same slip.
    int row = 1;
    while (row < list.rows()
           && !(list.textMatrix(row, 1) == u"RS" && list.textMatrix(row, 2) == charged.value(0, 3).toString()
                && list.textMatrix(row, 6) == charged.value(0, 4).toString()))
        ++row;
    ASSERT_LT(row, list.rows()) << "the supply is listed";
    testui::saveScreenshot(w, QStringLiteral("unit_charge_list_demo"));
    // Return acts on the current row, so the row is set first; the key press further down then
    // starts the cancel that the two queued dialogs answer.
    list.setCurrentCell(row, 1);
    dialogs.expectMessage(QStringLiteral("Are you sure you want to Cancel this Charge?"), QString(), Dialogs::Icon::Question,
                          Dialogs::Answer::Yes);
    dialogs.expectModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode &s) {
        testui::showActive(s);
        s.txtRemarks->setPlainText(QStringLiteral("returned unopened"));
        s.txtUserID->setFocus();
        testui::type(*s.txtUserID, QStringLiteral("2002"));
        testui::press(*s.txtUserID, Qt::Key_Return);
        testui::type(*s.txtAccessCode, QStringLiteral("demo"));
        testui::press(*s.txtAccessCode, Qt::Key_Return);
    });
    testui::press(list, Qt::Key_Return);
    dialogs.verifyAllShown();
    EXPECT_EQ(list.textMatrix(row, 5), QStringLiteral("0")) << "the supply is cancelled";
    // The returned supply must leave exactly one cancelling card at stockroom 10. This relies on
    // the demo data holding no such card for the item beforehand; seeding one would turn the count
    // into 2.
    EXPECT_EQ(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY.tbInvStockCard WHERE LocationID = '10'"
                                         " AND StockType = 'CC' AND TransType = 'C' AND ItemID = ?"),
                          {charged.value(0, 3)})
                  .toInteger(),
              1);
    ws.forms().unloadAll();
}

// The workstation user and the signer are both 2001 here, unlike the other tests, which work as
// 2004.
TEST(ChargesOnTheDemo, TheHeadNursePostsALateChargeOnADischargedPatient)
{
    ScriptedDialogs dialogs;
    InstallationSettings settings;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2001"));
    Workstation &ws = t.ws();
    settings.applyTo(ws);
    QMdiArea area;
    area.resize(1200, 860);
    area.show();
    ws.setReports(std::make_unique<ReportService>(ws.CurrentReport,
                                                  reportServiceSetup(ws, &area, QStringLiteral(KESTROVA_REPORTS_DIR))));
    frmRecievable &w = ws.forms().get<frmRecievable>(ws);
    w.resize(1200, 860);
    testui::showActive(w);

    // The finder lists the discharged patients whose accounts are open,
    // and the billed ones marked for late charges.
    QString idNum;
    // The patient is chosen inside the dialog, so idNum is captured by reference and carries the
    // choice out to the checks on the form and the account.
    dialogs.expectModal<frmSearchRecievable>([&idNum](frmSearchRecievable &s) {
        testui::showActive(s);
        s.txtSearch[2]->setFocus();
        testui::type(*s.txtSearch[2], QStringLiteral("2"));
        testui::click(*s.Command1);
        FlexGrid &list = *s.mshflexList;
        int open = 0, billed = 0;
        // Column 5 must be filled in for each patient listed. Column 6 tells the two kinds apart:
        // blank counts as open, anything else as billed. The counts below are lower limits, so
        // more demo patients do not break them.
        for (int r = 1; r < list.rows(); ++r) {
            EXPECT_FALSE(list.textMatrix(r, 5).trimmed().isEmpty()) << "discharged";
            (list.textMatrix(r, 6).trimmed().isEmpty() ? open : billed) += 1;
        }
        EXPECT_GE(open, 3);
        EXPECT_GE(billed, 2);
        // Takes the first patient with a blank column 6, an open account. The double-click hands
        // that patient to the receivables form and closes the finder.
        int row = 1;
        while (row < list.rows() && !list.textMatrix(row, 6).trimmed().isEmpty())
            ++row;
        ASSERT_LT(row, list.rows());
        idNum = list.textMatrix(row, 2);
        testui::doubleClickCell(list, row, 3);
    });
    testui::click(*w.Command1[frmRecievable::kSearch]);
    dialogs.verifyAllShown();
    // Asserted, because the charge typed next would otherwise go to another patient or to none.
    ASSERT_EQ(w.txtId->text(), idNum);
    EXPECT_FALSE(w.txtDateDischarged->text().isEmpty());
    EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());

    testui::showActive(w);
    w.txtEntry->setFocus();
    // The same keys as for the in-patient's service, with the quantity again accepted as offered.
    typeKeys(QStringLiteral("ZTK{Enter}ZTK-NEB{Enter}{Enter}"));
    EXPECT_EQ(w.mshflexEntry->textMatrix(1, 3), QStringLiteral("NEBULIZATION"));
    signIn(dialogs, "2001");
    testui::click(*w.Command1[frmRecievable::kSave]);
    dialogs.verifyAllShown();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().last()->windowTitle(), QStringLiteral("Print ChargeSlip"));
    // Exactly one such line on the admission: the late charge was posted once, and the patient had
    // no nebulization before it.
    EXPECT_EQ(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge WHERE IDNum = ? AND ItemID = 'ZTK-NEB'"),
                          {Value(idNum)})
                  .toInteger(),
              1);
    testui::saveScreenshot(w, QStringLiteral("receivables_demo"));
    ws.forms().unloadAll();
    for (QMdiSubWindow *sub : area.subWindowList())
        delete sub;
    ws.setReports(nullptr);
}

} // namespace
