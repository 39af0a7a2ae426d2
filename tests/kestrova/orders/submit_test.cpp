// Saving and sending the order: the log-book line's arguments, one save
// across four departments with direct charging, a failure at every
// statement of the save's transaction, the numbers a form may print, who
// may sign, and the ways a submit ends short of a save.
#include "savefixture.h"

#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/nurselogbook.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "platform/forms/textbox.h"
#include "platform/forms/flexgrid.h"
#include "platform/reports/reportdocument.h"
#include "platform/reports/reportpainter.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

// Submits orders through the tab and checks what reaches the procedures, the tables, the printed
// form and the screen. The first test builds log-book arguments directly; the others each set up a
// SaveFixture, add lines, queue the dialogs in the order they must appear, and call save. The
// connection's fault plan serves both as recorder and as saboteur: clearing it just before the
// submit makes its list start there, and a failure planned on it strikes inside the save. After
// the save, verifyAllShown comes before the results are read, as a dialog left over means that the
// submit took another path.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so the QString overload has to stand in
// Qt's own namespace if Qt was built with one. For the same reason the overload for Value stays
// outside the unnamed namespace.
QT_END_NAMESPACE

inline void PrintTo(const Value &value, std::ostream *os)
{
    *os << (value.isNull() ? std::string("Null") : '"' + value.toString().toStdString() + '"');
}

namespace {

const QString kTitle = QStringLiteral("Message");
const QString kLogBook = QStringLiteral("STATION..Nurse_AppendNurseLogBook");
const QString kRetry = QStringLiteral("Entered request(s) will not be save! \nDo you want to save and send the request(s)?");

qint64 count(SaveFixture &f, const QString &sql, const ValueList &values = {})
{
    return f.database().scalar(sql, values).toInteger();
}

// Reads just the first column, so queries join several fields into one text per row. A null
// becomes <null> and stays distinct from an empty string; no rows give an empty list. Callers that
// compare several rows need an ORDER BY.
QStringList column(SaveFixture &f, const QString &sql, const ValueList &values = {})
{
    const Recordset rs = f.db().execute(sql, values);
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
        out << (rs.value(r, 0).isNull() ? QStringLiteral("<null>") : rs.value(r, 0).toString());
    return out;
}

// The procedures of a call list from the first log-book line to the last
// request-form row: the save and its form.
QStringList saveSlice(const QStringList &calls)
{
    // For a list of A, log line, B, form row, form row, C the ends are 1 and 4, and mid(1, 4)
    // keeps the four calls between A and C. If either end is missing, the whole list is returned,
    // so that a failed comparison prints everything that was called.
    const qsizetype from = calls.indexOf(kLogBook);
    const qsizetype to = calls.lastIndexOf(QStringLiteral("LABORATORY..Lab_SaveRequestForm"));
    return from < 0 || to < from ? calls : calls.mid(from, to - from + 1);
}

// The question that follows a refused or abandoned sign-in. Yes brings the sign-in up again, so
// another one must be queued after it; No ends the submit and drops the lines.
void expectRetry(SaveFixture &f, Dialogs::Answer answer)
{
    f.dialogs.expectMessage(kRetry, kTitle, Dialogs::Icon::Information, answer);
}

} // namespace

// Feeds values with stray blanks through both ways of building a line, so the table shows which
// fields are trimmed and which pass as they are. An exam code loses its blank, while a hospital
// number and a store item's code keep theirs.
TEST(NurseLogBookLine, TheTwentyThreeArgumentsOfEachSaveInTheirOrder)
{
    LogBookRequest request;
    request.hospitalNumber = QStringLiteral(" H0101");
    request.admissionNumber = QStringLiteral("260400 ");
    request.patientType = QStringLiteral("I");
    request.requestDate = values::makeDateTime(2026, 3, 14, 15, 4, 5);
    request.doctorCode = QStringLiteral("1005");
    request.doctorName = QStringLiteral("SANTOS ,MARIA");
    request.userId = QStringLiteral("2002");
    request.station = QStringLiteral("ZTK");

    OrderLine order;
    order.dept = QStringLiteral("LB ");
    order.code = QStringLiteral(" CBC");
    order.description = QStringLiteral(" Complete blood count ");
    order.qty = QStringLiteral("3"); // never sent
    order.amount = QStringLiteral(" 392");
    order.section = QStringLiteral("HEM ");
    order.stat = QStringLiteral("Y ");
    order.remarks = QStringLiteral(" fasting ");
    order.specimen = QStringLiteral(" 01");
    order.transplant = QStringLiteral("0"); // the line's own codes are not sent
    order.dialysis = QStringLiteral("0");
    order.amPickUp = QStringLiteral("1");
    // The two codes passed here win over the 0 in the line itself: they arrive trimmed as 1 and 2
    // at positions 20 and 21.
    const NurseLogBookLine o = NurseLogBookLine::forOrderLine(request, order, QStringLiteral(" 1"), QStringLiteral("2 "));

    // Pharmacy and central supply get the same cells, so where their columns differ in STAT and
    // generic, Y and 1 against N and 0, the department makes the difference.
    StoreEntryCells cells{QStringLiteral(" PH-0101"), QStringLiteral("CEFUROXIME 750MG VIAL "), QStringLiteral("1 vial q8"),
                          QStringLiteral("3 "),       QStringLiteral(" 630"),                   QStringLiteral(" after meals"),
                          QStringLiteral(" 1 ")};
    const NurseLogBookLine ph = NurseLogBookLine::forStoreEntry(request, StoreDepartment::Pharmacy, cells);
    // A copy, because the exam and pharmacy lines must keep the doctor that is cleared here.
    LogBookRequest supplyRequest = request;
    supplyRequest.doctorCode.clear(); // the supply save asks for no doctor
    supplyRequest.doctorName.clear();
    const NurseLogBookLine cs = NurseLogBookLine::forStoreEntry(supplyRequest, StoreDepartment::CentralSupply, cells);

    // Row i holds argument i + 1 for the three kinds of line. Blanks inside the quotes count: the
    // exam's amount has lost its leading blank, the store's 630 has kept it. The loop below runs
    // to kArguments, so the table needs a row for each argument.
    const struct
    {
        const char *meaning;
        Value order, pharmacy, supply;
    } table[] = {
        {"1 hospital number, as the header holds it", " H0101", " H0101", " H0101"},
        {"2 admission number", "260400 ", "260400 ", "260400 "},
        {"3 patient type", "I", "I", "I"},
        {"4 item code", "CBC", " PH-0101", " PH-0101"},
        {"5 amount, without the sign position", "392", " 630", " 630"},
        {"6 quantity: always 1 for an exam", "1", "3 ", "3 "},
        {"7 dosage", " ", "1 vial q8", "1 vial q8"},
        {"8 section", "HEM", " ", " "},
        {"9 request date-time", "03/14/2026 03:04:05 PM", "03/14/2026 03:04:05 PM", "03/14/2026 03:04:05 PM"},
        {"10 department", "LB", "PH", "CS"},
        {"11 requesting doctor", "1005", "1005", ""},
        {"12 a single blank", " ", " ", " "},
        {"13 who signed", "2002", "2002", "2002"},
        {"14 remarks", "fasting", " after meals", " after meals"},
        {"15 description", "Complete blood count", "CEFUROXIME 750MG VIAL ", "CEFUROXIME 750MG VIAL "},
        {"16 station", "ZTK", "ZTK", "ZTK"},
        {"17 STAT", "Y", "Y", "N"},
        {"18 generic", "0", "1", "0"},
        {"19 specimen", "01", "0", "0"},
        {"20 transplant: the patient's present code", "1", "0", "0"},
        {"21 dialysis: the patient's present code", "2", "0", "0"},
        {"22 AM pick-up, a number", Value(1), Value(0), Value(0)},
        {"23 requesting doctor's name", "SANTOS ,MARIA", "SANTOS ,MARIA", ""},
    };
    const ValueList args[] = {o.arguments(), ph.arguments(), cs.arguments()};
    // Checked before the loop indexes into the lists; a shorter list ends the test here instead of
    // being read past its end.
    for (const ValueList &a : args)
        ASSERT_EQ(a.size(), NurseLogBookLine::kArguments);
    for (int i = 0; i < NurseLogBookLine::kArguments; ++i) {
        SCOPED_TRACE(table[i].meaning);
        EXPECT_EQ(args[0][i], table[i].order);
        EXPECT_EQ(args[1][i], table[i].pharmacy);
        EXPECT_EQ(args[2][i], table[i].supply);
    }
}

// Seven lines from five departments, mixed on purpose, so that the order of the lines and the
// order of charging can be told apart. CT is set for charging but has no line, and PT has a line
// but no charging.
TEST(OrderSave, SendsEveryLineAndChargesEachDepartmentOnceInTheFixedOrder)
{
    SaveFixture f;
    f.setDirectCharging({"LB", "XR", "US", "CT", "HS"});
    f.ws().RemarksResult.TransplantCode = QStringLiteral("1"); // changed at the last pick
    f.ws().RemarksResult.DialysisCode = QStringLiteral("0");
    f.addLine("LB", "CBC");
    f.addLine("XR", "CXPA");
    f.addLine("LB", "GLU", "Y", "CHM");
    f.addLine("US", "UWAB");
    f.addLine("XR", "KUB");
    f.addLine("HS", "ECG");
    f.addLine("PT", "PT01");
    // Drops what building the fixture and adding the lines recorded, so the call list belongs to
    // the submit.
    f.db().faults().clearRecorded();
    f.expectSave("2001");
    f.save();
    f.dialogs.verifyAllShown();

    const QString charge = QStringLiteral("STATION..sp_Nurse_Save_%1Charging");
    const QString stage = QStringLiteral("STATION..sp_Nurse_SaveStatRequest");
    const QString numbers = QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum");
    // The lines go out in grid order, each laboratory line followed at once by its staging, here
    // the first and the third. Charging comes after the last line: the laboratory between the two
    // requests for numbers, then one call each for XR, US and HS, although XR has two lines. The
    // form rows close the slice.
    EXPECT_EQ(saveSlice(f.procedureCalls()),
              (QStringList{kLogBook, stage, kLogBook, kLogBook, stage, kLogBook, kLogBook, kLogBook, kLogBook, numbers,
                           QStringLiteral("STATION..spNurse_PrintToWard"), QStringLiteral("LABORATORY..Lab_NurseCharging2"),
                           numbers, charge.arg("XR"), charge.arg("US"), charge.arg("HS"),
                           QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                           QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"),
                           QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                           QStringLiteral("LABORATORY..Lab_SaveRequestForm")}))
        << "no CT-scan line, no CT-scan charge";
    const FaultPlan &faults = f.db().faults();
    EXPECT_EQ(faults.callsOf(charge.arg("XR")), (QList<ValueList>{{Value("260400"), Value("2001")}}));
    // The section and STAT of each line travel with it: CBC has the fixture's defaults HEM and N,
    // GLU the CHM and Y given above.
    EXPECT_EQ(faults.callsOf(stage),
              (QList<ValueList>{
                  {Value("CBC"), Value("S1"), Value("HEM"), Value("2001"), Value("N"), Value("ZTK"), Value("03/14/2026 03:04:05 PM")},
                  {Value("GLU"), Value("S1"), Value("CHM"), Value("2001"), Value("Y"), Value("ZTK"), Value("03/14/2026 03:04:05 PM")}}));
    // The first request for numbers hands in empty strings; the second hands in 510001, the
    // request number that the laboratory lines carry below.
    EXPECT_EQ(faults.callsOf(numbers),
              (QList<ValueList>{{Value("260400"), Value("2001"), Value(""), Value("")},
                                {Value("260400"), Value("2001"), Value("510001"), Value("X")}}));
    // Index 19 is argument 20 of the table above. The code was set before any line was added, yet
    // all seven lines must carry it.
    for (const ValueList &line : faults.callsOf(kLogBook))
        EXPECT_EQ(line[19], Value("1")) << "every line carries the transplant code of the last pick";

    // The log book, the laboratory and the patient's account.
    EXPECT_EQ(column(f, QStringLiteral("SELECT RevenueID || ' ' || ItemID || ' ' || IFNULL(RequestNum, '-') || ' '"
                                       "       || IFNULL(ReferenceNum, '-') FROM STATION.tbNurseLogBook ORDER BY LogID")),
              (QStringList{"LB CBC 510001 Z10001T", "XR CXPA - Z10002T", "LB GLU 510001 Z10001T", "US UWAB - Z10003T",
                           "XR KUB - Z10002T", "HS ECG - Z10004T", "PT PT01 - -"}));
    // All seven lines must bear the same second, so the time is taken once for the save and not
    // anew for each line.
    EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE UserID = '2001' AND IDNum = '260400'"
                                      " AND RequestDate = ? AND RequestDoctorCode = '1005'"),
                    {Value(values::makeDateTime(2026, 3, 14, 15, 4, 5))}),
              7);
    // Charges are ordered by department, not by line: GLU, the third line, is charged before CXPA,
    // the second.
    EXPECT_EQ(column(f, QStringLiteral("SELECT RevenueID || ' ' || ItemID || ' ' || ChargeSlip || ' ' || printf('%g', Amount)"
                                       "  FROM BILLING.tbBillCharge ORDER BY ChargeID")),
              (QStringList{"LB CBC Z10001T 350", "LB GLU Z10001T 350", "XR CXPA Z10002T 350", "XR KUB Z10002T 350",
                           "US UWAB Z10003T 350", "HS ECG Z10004T 350"}));
    EXPECT_EQ(column(f, QStringLiteral("SELECT ExamID || ' ' || RequestNum || ' ' || ChargeSlip || ' ' || IsStat"
                                       "  FROM LABORATORY.tbLabRequest ORDER BY RequestID")),
              (QStringList{"CBC 510001 Z10001T N", "GLU 510001 Z10001T Y"}));
    EXPECT_EQ(f.ws().SavedRequestNum, QStringLiteral("510001"));
    EXPECT_EQ(f.ws().SavedReferenceNum, QStringLiteral("Z10001T"));

    // The form is in the viewer; the order area starts afresh.
    EXPECT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("LABORATORY REQUEST FORM"));
    EXPECT_FALSE(f.page().hasUnsentLines());
    EXPECT_EQ(f.tab.chart.statusReloads, 1);
    EXPECT_TRUE(f.page().cmdSave->isEnabled());
    // The code set before the save is back at 0, so it cannot slip into the next order.
    EXPECT_EQ(f.ws().RemarksResult.TransplantCode, QStringLiteral("0"));
}

// A clean run first finds where the transaction's statements stand. Then the same order is saved
// once for each of them with that one failing, and the databases are compared with their state
// before.
TEST(OrderSave, AFailureAtAnyStatementOfTheTransactionLeavesEveryDatabaseAsItWas)
{
    // Both the clean run and the failing runs go through this, since a position found in the first
    // is valid in the others only if the statements are the same. The old staged row and the row
    // with LogID 99 give the two deletions something that a rollback must bring back.
    auto prepare = [](SaveFixture &f) {
        f.setDirectCharging({"LB", "XR", "US", "CT", "HS"});
        // Two letters of department, a blank, then the code: LB CBC splits into LB and CBC.
        for (const char *line : {"LB CBC", "XR CXPA", "LB GLU", "US UWAB", "CT CTHD", "HS ECG", "PT PT01"})
            f.addLine(QString::fromLatin1(line).left(2), QString::fromLatin1(line).mid(3));
        // Rows an earlier save of the same signer left, which this one deletes.
        f.database().insert(QStringLiteral("STATION.tbNurse_StatRequest"),
                            {{"UserID", Value("2001")}, {"IDNum", Value("260400")}, {"ExamID", Value("OLD")}});
        f.database().insert(QStringLiteral("STATION.tbNurse_DepartmentCharging"),
                            {{"UserID", Value("2001")}, {"IDNum", Value("260400")}, {"LogID", Value(99)},
                             {"RevenueID", Value("XR")}});
        f.db().faults().clearRecorded();
    };

    // Where the transaction's statements stand among all the submit makes.
    int first = -1, last = -1;
    {
        SaveFixture f;
        prepare(f);
        f.expectSave("2001");
        f.save();
        const QList<CallRecord> &calls = f.db().faults().recorded();
        // The first statement that asks for the clock opens the range. The end is the HS charge,
        // because HS is the last department charged.
        for (int i = 0; i < calls.size(); ++i) {
            if (first < 0 && calls[i].text.contains(QStringLiteral("GETDATE()")))
                first = i;
            if (calls[i].text == u"STATION..sp_Nurse_Save_HSCharging")
                last = i;
        }
        // Rules out both -1, no clock statement found, and 0, as the room check goes ahead of the
        // transaction.
        ASSERT_GT(first, 0);
        // The clock, the settings, two deletions, seven lines with two
        // staged, four laboratory calls and four charges.
        ASSERT_EQ(last - first + 1, 21);
    }

    // Each of the 21 rounds has a fixture of its own, so nothing a failed save leaves can touch
    // the next round.
    for (int at = first; at <= last; ++at) {
        SaveFixture f;
        prepare(f);
        const QString before = f.snapshot();
        // The snapshot's reads were recorded too. Without clearing them the failure would strike
        // too early.
        f.db().faults().clearRecorded();
        // The plan counts statements from 1, the recorded list from 0: for at = 5 the sixth
        // statement fails, and recorded().value(5) names it.
        f.db().faults().failAt(at + 1);
        f.expectSave("2001");
        f.dialogs.expectMessage(QStringLiteral("Error While Saving Request  Injected failure"), QString(),
                                Dialogs::Icon::None);
        f.save();
        const QString failedOn = f.db().faults().recorded().value(at).text;
        SCOPED_TRACE(failedOn.left(80).toStdString());
        f.dialogs.verifyAllShown();
        // Compares every table, so the deleted old rows must be back and the log lines, staging
        // and charges gone, however far the save had come.
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.page().orderLines().size(), 7) << "the lines stay for another try";
        // Holds as well for the rounds that fail after the numbers were taken.
        EXPECT_TRUE(f.ws().SavedRequestNum.isEmpty());
        EXPECT_TRUE(f.ws().SavedReferenceNum.isEmpty());
        EXPECT_TRUE(f.page().cmdSave->isEnabled());
        EXPECT_EQ(f.tab.chart.statusReloads, 1);
        EXPECT_TRUE(f.area.subWindowList().isEmpty()) << "no form";
    }
}

TEST(OrderSave, AFailedSaveKeepsTheLinesAndTheTicksOfListsAndPickersForAnotherTry)
{
    SaveFixture f;
    f.setDirectCharging({"XR"});
    f.tab.catalogue.xray(QStringLiteral("CXPA"), QStringLiteral("CHEST PA"));
    f.tab.catalogue.departmentExam(QStringLiteral("CT"), QStringLiteral("CTHD"), QStringLiteral("CT SCAN OF THE HEAD"));
    // The catalogue rows have to exist before the load that fills the lists, or there would be no
    // CXPA to click.
    f.tab.load();
    expectRemarksEnter(f.dialogs);
    f.tab.click(*f.page().lstListXray, QStringLiteral("CXPA"));
    // A line ticked in the CT-scan picker, as its pick leaves it.
    CatalogueList *ct = departmentPickerList(f.ws(), f.page(), QStringLiteral("lstListCT"));
    const int at = OrderTab::lineOf(*ct, QStringLiteral("CTHD"));
    ct->setChecked(at, true);
    OrderLine picked = f.line("CT", "CTHD");
    // List name, text and position tie the grid line to its entry in the picker, as they would
    // after a real pick.
    picked.list = QStringLiteral("lstListCT");
    picked.string = ct->text(at);
    picked.index = QString::number(at);
    f.page().Add_OrderLine(picked);
    const QList<OrderLine> lines = f.page().orderLines();

    // The charge runs after the log-book lines are written, so the count of 0 below shows a
    // rollback and not a save that stopped early.
    f.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Save_XRCharging"), QStringLiteral("Deadlock victim"));
    f.expectSave("2001");
    f.dialogs.expectMessage(QStringLiteral("Error While Saving Request  Deadlock victim"), QString(), Dialogs::Icon::None);
    f.save();
    f.dialogs.verifyAllShown();
    ASSERT_EQ(f.page().orderLines().size(), 2);
    // The grid's order lines begin at row 1, the saved copy at index 0.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ordergrid::read(*f.page().mshflexOrders, i + 1).string, lines[i].string);
    EXPECT_TRUE(f.tab.isTicked(*f.page().lstListXray, QStringLiteral("CXPA")));
    // Compares addresses: it must be the same list object, not a new one with the same entries.
    EXPECT_EQ(departmentPickerList(f.ws(), f.page(), QStringLiteral("lstListCT")), ct) << "the picker stays loaded";
    EXPECT_TRUE(ct->isChecked(at));
    EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook")), 0);

    // Saved again without picking anew.
    f.expectSave("2001");
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_EQ(column(f, QStringLiteral("SELECT ItemID FROM STATION.tbNurseLogBook ORDER BY LogID")),
              (QStringList{"CXPA", "CTHD"}));
    EXPECT_FALSE(f.page().hasUnsentLines());
    EXPECT_FALSE(f.tab.isTicked(*f.page().lstListXray, QStringLiteral("CXPA")));
    // Looked up anew, not through ct, since a save that succeeds may replace the picker's list.
    CatalogueList *reloaded = departmentPickerList(f.ws(), f.page(), QStringLiteral("lstListCT"));
    EXPECT_FALSE(reloaded->isChecked(OrderTab::lineOf(*reloaded, QStringLiteral("CTHD"))));
}

TEST(OrderSave, AFormPrintsTheNumbersOfItsOwnSaveOrNone)
{
    SaveFixture f;
    f.setDirectCharging({"LB"});
    f.addLine("LB", "CBC");
    f.expectSave("2001");
    f.save();
    f.dialogs.verifyAllShown();
    // Index 9 of the form's values is the reference number; the next save checks the same place
    // for an empty one.
    EXPECT_EQ(f.formValues().at(9), QStringLiteral("Z10001T"));

    // Without laboratory direct charging the save takes no numbers, and its
    // form shows none, nor the lines of the save before.
    f.setDirectCharging({});
    f.addLine("LB", "GLU");
    f.expectSave("2001");
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_TRUE(f.ws().SavedRequestNum.isEmpty());
    EXPECT_TRUE(f.ws().SavedReferenceNum.isEmpty());
    EXPECT_EQ(f.formValues().at(9), QString());
    // NULLIF turns an empty number into null, so either shows as a dash. The single row also
    // proves that the CBC row of the first form was removed.
    EXPECT_EQ(column(f, QStringLiteral("SELECT ExamID || ' ' || IFNULL(NULLIF(RequestNum, ''), '-')"
                                       "  FROM LABORATORY.tbLabRequestForm ORDER BY FormID")),
              (QStringList{"GLU -"}));

    // A save rolled back after it had taken its request number leaves none.
    f.setDirectCharging({"LB"});
    f.addLine("LB", "K");
    // This call comes after the first request for numbers, so the save already holds a number when
    // it fails.
    f.db().faults().failOnCall(QStringLiteral("LABORATORY..Lab_NurseCharging2"));
    f.expectSave("2001");
    f.dialogs.expectMessage(QStringLiteral("Error While Saving Request  Injected failure"), QString(), Dialogs::Icon::None);
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_TRUE(f.ws().SavedRequestNum.isEmpty());
    EXPECT_TRUE(f.ws().SavedReferenceNum.isEmpty());
    EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE ItemID = 'K'")), 0);
}

TEST(OrderSave, TheSignerMustHoldTheRightToRequest)
{
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "refused, then signed by a user who may" : "refused, then given up");
        SaveFixture f;
        f.addLine("XR", "CXPA");
        // No doctor dialog is queued for this sign-in: user 2003 must be turned away before it
        // would open.
        f.expectSignIn("2003");
        f.dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Request Exams!"), kTitle,
                                Dialogs::Icon::Information);
        expectRetry(f, again ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        if (again)
            f.expectSave("2002");
        f.save();
        f.dialogs.verifyAllShown();
        // Two people signed in the first case, but the one line sent bears the second; in the
        // other case nothing is written.
        EXPECT_EQ(column(f, QStringLiteral("SELECT UserID FROM STATION.tbNurseLogBook")),
                  again ? QStringList{"2002"} : QStringList{});
        EXPECT_EQ(f.ws().ValidatedUserID, again ? QStringLiteral("2002") : QString());
        EXPECT_FALSE(f.page().hasUnsentLines()) << "sent, or given up at the sign-in: the lines are gone";
        EXPECT_EQ(f.tab.chart.statusReloads, 1);
        EXPECT_TRUE(f.page().cmdSave->isEnabled());
    }
}

// Staged rows and charges go under the signer, 2002, while the form's rows go under the logged-in
// user, 2001. Running it with and without charging shows that staging and form do not depend on
// the laboratory being charged.
TEST(OrderSave, WorksWhenTheSignerIsNotTheUserLoggedIn)
{
    for (const bool charged : {true, false}) {
        SCOPED_TRACE(charged ? "laboratory charged at the save" : "laboratory not charged");
        SaveFixture f;
        f.setDirectCharging(charged ? QStringList{"LB", "XR"} : QStringList{});
        // What earlier saves left: the signer's rows, which this save
        // deletes, and the logged-in user's, which stay and are not printed.
        f.database().insert(QStringLiteral("STATION.tbNurse_StatRequest"),
                            {{"UserID", Value("2002")}, {"IDNum", Value("260400")}, {"ExamID", Value("OLD2")},
                             {"RequestDate", Value(values::makeDateTime(2026, 3, 13, 8, 0, 0))}});
        f.database().insert(QStringLiteral("STATION.tbNurse_StatRequest"),
                            {{"UserID", Value("2001")}, {"IDNum", Value("260400")}, {"ExamID", Value("OLD1")},
                             {"RequestDate", Value(values::makeDateTime(2026, 3, 14, 9, 0, 0))}});
        f.addLine("LB", "CBC");
        f.addLine("XR", "CXPA");
        f.addLine("LB", "GLU", "Y");
        f.expectSave("2002");
        f.save();
        f.dialogs.verifyAllShown();

        // OLD2 belonged to the signer and is gone; OLD1 belongs to 2001 and stays. The x-ray line
        // is not staged.
        EXPECT_EQ(column(f, QStringLiteral("SELECT UserID || ' ' || ExamID FROM STATION.tbNurse_StatRequest ORDER BY StatID")),
                  (QStringList{"2001 OLD1", "2002 CBC", "2002 GLU"}));
        EXPECT_TRUE(f.page().Has_StatRequests(QStringLiteral("2002")));
        EXPECT_EQ(column(f, QStringLiteral("SELECT UserID || ' ' || ExamID || ' ' || Nurse || ' ' || IsStat"
                                           "  FROM LABORATORY.tbLabRequestForm ORDER BY FormID")),
                  (QStringList{"2001 CBC 2001 N", "2001 GLU 2001 Y"}))
            << "the logged-in user's form holds the save's lines";
        EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge WHERE UserID = '2002'")), charged ? 3 : 0);
        // One urgent line, GLU, is enough to mark the whole form STAT.
        EXPECT_EQ(f.formValues().at(11), QStringLiteral("STAT"));
    }
}

TEST(OrderSave, NothingToSaveAsksNothing)
{
    SaveFixture f;
    // With the setup's statements cleared, an empty list afterwards means that not even the room
    // check ran.
    f.db().faults().clearRecorded();
    f.dialogs.expectMessage(QStringLiteral("No data to be saved!"), QString(), Dialogs::Icon::None);
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_TRUE(f.db().faults().recorded().isEmpty());
    EXPECT_EQ(f.tab.chart.statusReloads, 0);
}

TEST(OrderSave, APatientMovedToAnotherRoomLosesTheLinesWithoutASignIn)
{
    SaveFixture f;
    f.database().insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
                        {{"RoomID", Value("2N-201")}, {"RoomClassID", Value("C")}, {"StationID", Value("2N")}});
    // Moves the patient in the database alone. The tab still holds room 305, which is the room the
    // check is called with below.
    f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET RoomID = '2N-201' WHERE IDNum = '260400'"));
    f.addLine("XR", "CXPA");
    f.dialogs.expectMessage(QStringLiteral("Patient is transfered to room 2N-201  -2N"), QString(), Dialogs::Icon::None);
    // No sign-in is queued, so the lines must be dropped on the strength of the room check alone.
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..Nurse_CheckPatientRoom")),
              (QList<ValueList>{{Value("260400"), Value("H0101"), Value("305")}}));
    EXPECT_FALSE(f.page().hasUnsentLines());
    EXPECT_EQ(f.tab.chart.statusReloads, 0);
    EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook")), 0);
}

// Unlike a patient found in another room, a check that fails tells nothing about the patient, so
// the line stays and can be sent later.
TEST(OrderSave, AFailedRoomCheckStopsBeforeTheSignInAndKeepsTheLines)
{
    SaveFixture f;
    f.addLine("XR", "CXPA");
    f.db().faults().failOnCall(QStringLiteral("STATION..Nurse_CheckPatientRoom"), QStringLiteral("Connection lost"));
    f.dialogs.expectMessage(QStringLiteral("Error While Saving Request  Connection lost"), QString(), Dialogs::Icon::None);
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_EQ(f.page().orderLines().size(), 1);
    EXPECT_EQ(f.tab.chart.statusReloads, 0);
    EXPECT_TRUE(f.page().cmdSave->isEnabled());
}

TEST(OrderSave, ARefusedSignInAsksAgainUntilTheNurseGivesUp)
{
    SaveFixture f;
    f.addLine("XR", "CXPA");
    const QString unauthorized = QStringLiteral("Unauthorized User for this department(ZTK-Lumeric Unit)");
    // User 2001 may request, so the access code alone causes this refusal.
    f.expectSignIn("2001", QStringLiteral("wrong"));
    f.dialogs.expectMessage(unauthorized, kTitle, Dialogs::Icon::Information);
    expectRetry(f, Dialogs::Answer::Yes);
    f.dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &w) {
        // The window is made active first so that the key press reaches the user field. Escape
        // leads straight to the retry question, with no message of refusal before it.
        testui::showActive(w);
        testui::press(*w.txtUserID, Qt::Key_Escape);
    });
    expectRetry(f, Dialogs::Answer::No);
    f.save();
    f.dialogs.verifyAllShown();
    EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook")), 0);
    EXPECT_FALSE(f.page().hasUnsentLines());
    EXPECT_EQ(f.tab.chart.statusReloads, 1);
    EXPECT_TRUE(f.page().cmdSave->isEnabled());
}

TEST(OrderSave, DepartmentsChargedOnlyWhenTheSettingsSaySo)
{
    {
        SCOPED_TRACE("three x-ray lines charged at the save: one charge call, no staging, no form");
        SaveFixture f;
        f.setDirectCharging({"XR"});
        for (const char *code : {"CXPA", "KUB", "SKUL"})
            f.addLine("XR", QString::fromLatin1(code));
        f.expectSave("2001");
        f.save();
        f.dialogs.verifyAllShown();
        EXPECT_EQ(f.procedureCalls().count(kLogBook), 3);
        // Three lines, one call: the charge procedure works on the whole department, and the
        // single charge slip below confirms it.
        EXPECT_EQ(f.procedureCalls().count(QStringLiteral("STATION..sp_Nurse_Save_XRCharging")), 1);
        EXPECT_EQ(f.procedureCalls().count(QStringLiteral("STATION..sp_Nurse_SaveStatRequest")), 0);
        EXPECT_EQ(column(f, QStringLiteral("SELECT DISTINCT ChargeSlip FROM BILLING.tbBillCharge")), QStringList{"Z10001T"});
        // The form belongs to laboratory lines, and this order has none.
        EXPECT_TRUE(f.area.subWindowList().isEmpty());
    }
    {
        SCOPED_TRACE("laboratory and ultrasound not charged: staged, no numbers, and still the form");
        SaveFixture f;
        // XR and CT are set for charging but the order has no line of either, so neither a charge
        // nor a number may be requested.
        f.setDirectCharging({"XR", "CT"});
        f.addLine("LB", "CBC", "Y");
        f.addLine("LB", "GLU", "N");
        f.addLine("US", "UWAB");
        f.addLine("NU", "BONE");
        f.expectSave("2001");
        f.save();
        f.dialogs.verifyAllShown();
        const QStringList calls = f.procedureCalls();
        for (const char *never : {"STATION..sp_Nurse_Get_RequestNum_ReferenceNum", "LABORATORY..Lab_NurseCharging2",
                                  "STATION..sp_Nurse_Save_USCharging", "STATION..sp_Nurse_Save_XRCharging"})
            EXPECT_FALSE(calls.contains(QLatin1String(never))) << never;
        // Of the four lines the two from the laboratory are staged, each with its own STAT mark;
        // UWAB and BONE are not.
        EXPECT_EQ(column(f, QStringLiteral("SELECT ExamID || IsStat FROM STATION.tbNurse_StatRequest ORDER BY StatID")),
                  (QStringList{"CBCY", "GLUN"}));
        EXPECT_EQ(count(f, QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")), 0);
        EXPECT_EQ(f.area.subWindowList().size(), 1);
    }
}
