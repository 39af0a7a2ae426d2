// Ticks and unticks in the chart's laboratory, x-ray and ultrasound lists:
// every way a pick ends, what the order line holds, and the tick and the
// order line kept together.
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/examamount.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/laboratoryprofiles.h"
#include "orderfixture.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Follows clicks in the chart's own laboratory, x-ray and ultrasound lists from the tick to the
// order line. A pick checks the nurse's right, asks the chart's guard, reads the exam's status,
// compares it with the orders and profiles, opens the remarks dialog and looks up the price; only
// then is the line written. The tests stop this path at each stage and check that tick, order line
// and profile members still agree. An untick passes the right and the guard too, and may be
// refused. The price lookup is also tested directly, and moving by keys is shown to pick nothing.
const QString kTitle = QStringLiteral("Message");
// The stopped server clock: the log book rows of 29 December are a day old and those processed on
// 30 December 07:15 are from today.
const QDateTime kNow = makeDateTime(2026, 12, 30, 10, 0, 0);

// An order tab with the exams the picks need: CBC has a specimen, LIPP is a profile of CHOL and
// TRIG, and KUB has no price. The catalogue is complete before load() fills the lists.
struct Pick : ScriptedOrderTab
{
    explicit Pick(ScriptedDialogs &d) : ScriptedOrderTab(d, kNow)
    {
        catalogue.lab("CBC", "COMPLETE BLOOD COUNT", "HEM", 350);
        catalogue.specimen(QStringLiteral("CBC"), QStringLiteral("01"), Value("WHOLE BLOOD (EDTA)"));
        catalogue.lab("CHOL", "TOTAL CHOLESTEROL", "CHM", 250);
        catalogue.lab("TRIG", "TRIGLYCERIDES", "CHM", 300);
        catalogue.lab("LIPP", "LIPID PROFILE", "CHM", 1050);
        catalogue.profile(QStringLiteral("LIPP"), {"CHOL", "TRIG"});
        catalogue.xray("CXPA", "CHEST PA", 420);
        catalogue.xray("KUB", "PLAIN ABDOMEN (KUB)", 0); // no price
        catalogue.ultra("UWAB", "WHOLE ABDOMEN ULTRASOUND", 2400);
        catalogue.ultra("UKUB", "KIDNEYS, URINARY BLADDER ULTRASOUND", 1400);
        load();
    }

    // Short names for the three lists, which ask the guard for the departments LB, XR and US.
    CatalogueList &lab() { return *page.lstListLaboratory; }
    CatalogueList &xray() { return *page.lstListXray; }
    CatalogueList &ultra() { return *page.lstListUltra; }

};

TEST(Picks, EveryWayATickEnds)
{
    // Built from the same times as the log book rows in the table; a change to one needs the same
    // change to the other.
    const QString pending = pendingMessage(makeDateTime(2026, 12, 29, 21, 40, 0));
    const QString processed = processedTodayMessage(makeDateTime(2026, 12, 30, 7, 15, 0));
    using Message = ScriptedDialogs::ExpectedMessage;
    // Each row is one tick on a fresh tab. The codes are the whole order grid afterwards,
    // including lines the set-up put there, so a refused tick may still leave codes behind. The
    // closed account is the one row where the tick stays without an order line.
    const struct
    {
        const char *what;
        // Any name other than "lab" or "xray" selects the ultrasound list.
        const char *list; // "lab", "xray", "ultra"
        const char *code;
        std::function<void(Pick &)> setUp;
        QList<Message> before; // messages before the remarks dialog, if it opens
        // A message and the remarks dialog can both appear, as when the nurse agrees to repeat an
        // exam processed today.
        bool remarks;
        bool ticked;
        QStringList codes;
    } cases[] = {
        {"right missing", "xray", "CXPA", [](Pick &p) { p.setRights(QStringLiteral("|2|3")); },
         {shown(QStringLiteral("Sorry you don't have access right to Request Xray Exams!"), kTitle, Dialogs::Icon::Information)},
         false, false, {}},
        {"no rights at all", "lab", "CBC", [](Pick &p) { p.setRights(QString()); },
         {shown(QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!"), kTitle, Dialogs::Icon::Information)},
         false, false, {}},
        {"refused by the guard (cleared, cash basis)", "ultra", "UWAB", [](Pick &p) { p.chart.verdict = RequestVerdict::Refused; }, {}, false, false, {}},
        {"account closed keeps the tick", "xray", "CXPA", [](Pick &p) { p.chart.verdict = RequestVerdict::AccountClosed; },
         {}, false, true, {}},
        {"pending", "xray", "CXPA", [](Pick &p) { p.logBook("CXPA", "XR", makeDateTime(2026, 12, 29, 21, 40, 0)); },
         {shown(pending, QStringLiteral("Message "), Dialogs::Icon::None)}, false, false, {}},
        {"pending at another department passes", "xray", "CXPA",
         [](Pick &p) { p.logBook("CXPA", "US", makeDateTime(2026, 12, 29, 21, 40, 0)); }, {}, true, true, {"CXPA"}},
        {"processed today, not repeated", "ultra", "UWAB",
         [](Pick &p) { p.logBook("UWAB", "US", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0)); },
         {shown(processed, QStringLiteral("Message "), Dialogs::Icon::Critical, Dialogs::Answer::No)}, false, false, {}},
        {"processed today, repeated", "ultra", "UWAB",
         [](Pick &p) { p.logBook("UWAB", "US", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0)); },
         {shown(processed, QStringLiteral("Message "), Dialogs::Icon::Critical, Dialogs::Answer::Yes)}, true, true, {"UWAB"}},
        {"already ordered through request entry", "xray", "CXPA",
         [](Pick &p) { p.page.Add_OrderLine(OrderLine{"XR", "CXPA", "Chest pa", "1"}); },
         {shown(QStringLiteral("Examination is already in the Orders List!"), kTitle, Dialogs::Icon::Exclamation)}, false, false,
         {"CXPA"}},
        {"the same code ordered in another department", "xray", "CXPA",
         [](Pick &p) { p.page.Add_OrderLine(OrderLine{"LB", "CXPA", "Other", "1"}); },
         {shown(QStringLiteral("Examination is already in the Orders List!"), kTitle, Dialogs::Icon::Exclamation)}, false, false,
         {"CXPA"}},
        {"pending and already ordered: only the pending message", "xray", "CXPA",
         [](Pick &p) {
             // Both obstacles hold at once. The status is checked before the order grid, so the
             // pending message ends the pick and the one about the Orders List does not appear.
             p.logBook("CXPA", "XR", makeDateTime(2026, 12, 29, 21, 40, 0));
             p.page.Add_OrderLine(OrderLine{"XR", "CXPA", "Chest pa", "1"});
         },
         {shown(pending, QStringLiteral("Message "), Dialogs::Icon::None)}, false, false, {"CXPA"}},
        {"a member of a chosen profile", "lab", "TRIG",
         [](Pick &p) { p.order(p.lab(), QStringLiteral("LIPP")); },
         {shown(QStringLiteral("This Exam TRIGLYCERIDES is included in this Profile(LIPID PROFILE)"), kTitle,
           Dialogs::Icon::Exclamation)},
         false, false, {"LIPP"}},
        {"a profile whose member is ordered", "lab", "LIPP",
         [](Pick &p) {
             // CHOL takes row 1 and CXPA row 2. The profile then replaces its member: CHOL's line
             // goes, CXPA moves up and LIPP is added, giving CXPA, LIPP.
             p.order(p.lab(), QStringLiteral("CHOL"));
             p.order(p.xray(), QStringLiteral("CXPA"));
         },
         {shown(QStringLiteral("The Exam TOTAL CHOLESTEROL in the ORDER LIST is included in this Profile(LIPID PROFILE)"), kTitle,
           Dialogs::Icon::Exclamation)},
         true, true, {"CXPA", "LIPP"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Pick p(dialogs);
        // Comes before any message is queued, because a set-up that orders an exam answers a
        // remarks dialog of its own.
        c.setUp(p);
        CatalogueList &list = QString::fromLatin1(c.list) == u"lab" ? p.lab()
                              : QString::fromLatin1(c.list) == u"xray" ? p.xray()
                                                                        : p.ultra();
        for (const Message &m : c.before)
            dialogs.expect(m);
        // Queued after the messages, since a pick opens the remarks dialog once the checks have
        // been passed.
        if (c.remarks)
            expectRemarksEnter(dialogs);
        p.click(list, QString::fromLatin1(c.code));
        dialogs.verifyAllShown();
        EXPECT_EQ(p.isTicked(list, QString::fromLatin1(c.code)), c.ticked);
        EXPECT_EQ(p.orderedCodes(), c.codes);
    }
}

TEST(Picks, TheGuardIsAskedForTheListsDepartment)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    p.order(p.lab(), QStringLiteral("CBC"));
    p.order(p.xray(), QStringLiteral("CXPA"));
    p.order(p.ultra(), QStringLiteral("UWAB"));
    // One question for each pick, in the order of the clicks.
    EXPECT_EQ(p.chart.asked, (QStringList{"LB", "XR", "US"}));
    // Taking the right away now shows the order of the checks: the right comes first, so the
    // guard's count stays at 3.
    p.setRights(QString());
    dialogs.expectMessageStartingWith(QStringLiteral("Sorry"), kTitle, Dialogs::Icon::Information);
    p.click(p.xray(), QStringLiteral("KUB"));
    EXPECT_EQ(p.chart.asked.size(), 3) << "without the right the guard is not asked";
}

TEST(Picks, ALaboratoryLineCarriesItsSectionPriceAndTheRemarksAnswers)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    // The two flags are read from the patient's row, found by the chart's admission number, and
    // end up in the order line below.
    p.database().insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                        {{"IDNum", Value(p.chart.idNum)}, {"TransplantID", Value("1")}, {"DialysisID", Value("0")}});
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        // A laboratory pick hands its codes to the dialog, which needs them for the specimen;
        // x-ray and ultrasound picks leave them empty.
        EXPECT_EQ(w.ExamID(), "CBC");
        EXPECT_EQ(w.DeptID(), "LB");
        w.Option1[frmRemarks::kStat]->click();
        w.txtRemarks->setPlainText(QStringLiteral("FOR PRE-OP"));
        // Morning pick-up outweighs the two answers before it: STAT ends as "N" and "FOR PRE-OP"
        // is replaced by "In AM PICK UP".
        w.chkAMPickUp->click();
        w.Command1->click();
    });
    p.click(p.lab(), QStringLiteral("CBC"));

    const int at = OrderTab::lineOf(p.lab(), QStringLiteral("CBC"));
    EXPECT_TRUE(p.lab().isChecked(at));
    const OrderLine line = ordergrid::read(*p.page.mshflexOrders, 1);
    EXPECT_EQ(line.dept, "LB");
    EXPECT_EQ(line.code, "CBC");
    EXPECT_EQ(line.description, "Complete blood count");
    EXPECT_EQ(line.qty, "1");
    // The price 350 is raised to 392 for room class C, 1.12 times as much, with a blank in the
    // sign's place.
    EXPECT_EQ(line.amount, " 392") << "room class C";
    EXPECT_EQ(line.section, "HEM");
    EXPECT_EQ(line.stat, "N") << "morning pick-up makes it routine";
    EXPECT_EQ(line.remarks, "In AM PICK UP");
    EXPECT_EQ(line.list, "lstListLaboratory");
    EXPECT_EQ(line.string, p.lab().text(at));
    EXPECT_EQ(line.index, QString::number(at));
    // The catalogue's specimen of CBC, taken without the specimen button being pressed.
    EXPECT_EQ(line.specimen, "01");
    EXPECT_EQ(line.transplant, "1");
    EXPECT_EQ(line.dialysis, "0");
    EXPECT_EQ(line.amPickUp, "1");
}

TEST(Picks, AnXrayOrUltrasoundLineHasNoSectionAndTheSpecimenAsTheDialogLeftIt)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        EXPECT_FALSE(w.cmdSpecimen->isEnabled());
        EXPECT_TRUE(w.DeptID().isEmpty());
        w.Option1[frmRemarks::kStat]->click();
        w.Command1->click();
    });
    // The ultrasound is picked first, so it is in row 1 and the x-ray in row 2.
    p.click(p.ultra(), QStringLiteral("UWAB"));
    p.order(p.xray(), QStringLiteral("KUB"));
    const OrderLine ultrasound = ordergrid::read(*p.page.mshflexOrders, 1);
    EXPECT_EQ(ultrasound.dept, "US");
    // 2400 times 1.12 for room class C.
    EXPECT_EQ(ultrasound.amount, " 2688");
    EXPECT_EQ(ultrasound.section, "");
    EXPECT_EQ(ultrasound.stat, "Y");
    // The value left when the specimen button is disabled, as against "01" for CBC.
    EXPECT_EQ(ultrasound.specimen, "0");
    EXPECT_EQ(ultrasound.amPickUp, "0");
    const OrderLine xray = ordergrid::read(*p.page.mshflexOrders, 2);
    EXPECT_EQ(xray.amount, "") << "no price for the room class";
    EXPECT_EQ(xray.list, "lstListXray");
}

TEST(Picks, UntickingRemovesThatLinesOrderLineOnly)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    p.order(p.ultra(), QStringLiteral("UWAB"));
    p.order(p.ultra(), QStringLiteral("UKUB"));
    // UWAB is in row 1; its removal moves UKUB up, so the second untick must find its line by code
    // and not by the row it was written to.
    p.click(p.ultra(), QStringLiteral("UWAB"));
    EXPECT_EQ(p.orderedCodes(), QStringList{"UKUB"});
    EXPECT_FALSE(p.isTicked(p.ultra(), QStringLiteral("UWAB")));
    p.click(p.ultra(), QStringLiteral("UKUB"));
    EXPECT_FALSE(p.page.hasUnsentLines());
}

TEST(Picks, UntickingAProfileDropsItsMembersWithoutBringingBackThoseItReplaced)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    p.order(p.lab(), QStringLiteral("CHOL"));
    // Queued before order(), which adds the remarks dialog: the message about the replaced member
    // comes first.
    dialogs.expectMessageStartingWith(QStringLiteral("The Exam TOTAL CHOLESTEROL"), kTitle, Dialogs::Icon::Exclamation);
    p.order(p.lab(), QStringLiteral("LIPP"));
    // The header and the two members, CHOL and TRIG.
    EXPECT_EQ(p.page.mshflexProfileList->rows(), 3);

    // CHOL lost its line and tick when the profile replaced it. Removing the profile does not
    // restore them, so the grid ends empty.
    p.click(p.lab(), QStringLiteral("LIPP"));
    EXPECT_FALSE(p.page.hasUnsentLines());
    EXPECT_TRUE(profilegrid::isEmpty(*p.page.mshflexProfileList));
    EXPECT_FALSE(p.isTicked(p.lab(), QStringLiteral("CHOL")));
    // While LIPP was ordered, this tick would have been refused with the message that TRIG is
    // included in the profile.
    p.order(p.lab(), QStringLiteral("TRIG")); // no longer held by a profile
    EXPECT_EQ(p.orderedCodes(), QStringList{"TRIG"});
}

TEST(Picks, ARefusedUntickKeepsTheTickWithItsOrderLine)
{
    // Each row makes the untick fail at a different stage: the right, the guard, or the database.
    const struct
    {
        const char *what;
        std::function<void(Pick &)> refuse;
        QList<ScriptedDialogs::ExpectedMessage> messages;
    } cases[] = {
        {"right withdrawn", [](Pick &p) { p.setRights(QStringLiteral("|2")); },
         {shown(QStringLiteral("Sorry you don't have access right to Request Xray Exams!"), kTitle, Dialogs::Icon::Information)}},
        {"refused by the guard meanwhile", [](Pick &p) { p.chart.verdict = RequestVerdict::Refused; }, {}},
        {"the database fails", [](Pick &p) { p.t.db().faults().failAt(1, QStringLiteral("Connection lost")); },
         {shown(QStringLiteral("Error While Requesting Exam  Connection lost"), {}, Dialogs::Icon::None)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Pick p(dialogs);
        p.order(p.xray(), QStringLiteral("CXPA"));
        // Applied after the exam is ordered, so the obstacle meets the untick and not the first
        // pick.
        c.refuse(p);
        for (const auto &m : c.messages)
            dialogs.expect(m);
        p.click(p.xray(), QStringLiteral("CXPA"));
        dialogs.verifyAllShown();
        // The click has already cleared the tick by the time the refusal is known, so it has to be
        // set again to match the order line that stays.
        EXPECT_TRUE(p.isTicked(p.xray(), QStringLiteral("CXPA")));
        EXPECT_EQ(p.orderedCodes(), QStringList{"CXPA"});
    }
}

TEST(Picks, AClosedAccountLeavesTheTickAsTheClickLeftIt)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    p.order(p.xray(), QStringLiteral("CXPA"));
    // Unlike a refusal, a closed account ends the click without putting the tick back, whichever
    // way it went.
    p.chart.verdict = RequestVerdict::AccountClosed;
    p.click(p.xray(), QStringLiteral("KUB"));
    EXPECT_TRUE(p.isTicked(p.xray(), QStringLiteral("KUB"))) << "ticked without an order line";
    p.click(p.xray(), QStringLiteral("KUB"));
    EXPECT_FALSE(p.isTicked(p.xray(), QStringLiteral("KUB")));
    // Here the tick goes while the order line stays, the one outcome in this file where an ordered
    // exam is left unticked.
    p.click(p.xray(), QStringLiteral("CXPA"));
    EXPECT_FALSE(p.isTicked(p.xray(), QStringLiteral("CXPA")));
    EXPECT_EQ(p.orderedCodes(), QStringList{"CXPA"}) << "the order line stays";
    // One for the order, two for KUB and one for the CXPA untick: the guard is asked on unticks as
    // well.
    EXPECT_EQ(p.chart.asked.size(), 4);
}

TEST(Picks, AFailureAfterTheProfileWasReadLeavesNoMembersBehind)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    // The price is looked up after the profile's members have been read and the remarks answered,
    // so at this point there is already something to undo.
    p.t.db().faults().failOnCall(QStringLiteral("STATION..Nurse_GetExamAmount"), QStringLiteral("Timeout"));
    expectRemarksEnter(dialogs);
    dialogs.expectMessage(QStringLiteral("Error While Requesting Exam  Timeout"), {}, Dialogs::Icon::None);
    p.click(p.lab(), QStringLiteral("LIPP"));
    dialogs.verifyAllShown();
    EXPECT_FALSE(p.isTicked(p.lab(), QStringLiteral("LIPP")));
    EXPECT_FALSE(p.page.hasUnsentLines());
    // Member rows left here would make later picks of CHOL or TRIG fail, as if the profile had
    // been ordered.
    EXPECT_TRUE(profilegrid::isEmpty(*p.page.mshflexProfileList));
    // The fault was used up by the LIPP pick, so this price lookup succeeds.
    p.order(p.lab(), QStringLiteral("CHOL")); // not held by a profile that was never ordered
    EXPECT_EQ(p.orderedCodes(), QStringList{"CHOL"});
}

TEST(Picks, ARemarksDialogThatFailsGivesTheTickBack)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    // The procedure runs when the dialog is confirmed, so the failure happens inside the dialog
    // and not in the pick around it.
    p.t.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), QStringLiteral("Deadlock"));
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
    // The dialog reports the failure in its own words, "Entering Remarks"; the pick adds no second
    // message but gives the tick back.
    dialogs.expectMessage(QStringLiteral("Error While Entering Remarks  Deadlock"), {}, Dialogs::Icon::None);
    p.click(p.xray(), QStringLiteral("CXPA"));
    dialogs.verifyAllShown();
    EXPECT_FALSE(p.isTicked(p.xray(), QStringLiteral("CXPA")));
    EXPECT_FALSE(p.page.hasUnsentLines());
}

} // namespace

namespace {

// Calls the price lookup directly. The amount is returned in the workstation's ExamAmount as text,
// with a blank or a minus sign in front, and is empty when there is no rate.
TEST(ExamAmount, IsTheRoomClassRateWithItsSignPosition)
{
    ScriptedDialogs dialogs;
    OrderTab tab;
    tab.catalogue.lab("CBC", "COMPLETE BLOOD COUNT", "HEM", 350);
    tab.catalogue.departmentExam("CT", "CTHP", "CT SCAN, CRANIAL PLAIN", 5200);
    // Written straight into the table to get rates the other rows lack: a negative one for class
    // C, a stored zero for D and none at all for E.
    tab.database().insert(QStringLiteral("BUILD_FILE.tbCoDiagnosticExam"),
                          {{"RevenueID", Value("PT")}, {"ExamID", Value("PADJ")}, {"Exam", Value("PACKAGE ADJUSTMENT")},
                           {"Status", Value("A")}, {"RateC", Value(-12.5)}, {"RateD", Value(0.0)}});
    // Class D is the catalogue price, 350, and C is 392. CT class F gives 4420 (5200 times 0.85)
    // and H gives 3900 (times 0.75), also for a lower-case "h". A stored zero gives " 0", while a
    // missing rate, a laboratory class beyond E or a code unknown to the department gives an empty
    // text.
    const struct
    {
        const char *department, *roomClass, *code, *amount;
    } cases[] = {
        {"LB", "D", "CBC", " 350"},  {"LB", "C", "CBC", " 392"},      {"LB", "F", "CBC", ""},
        {"XR", "D", "CBC", ""},      {"CT", "F", "CTHP", " 4420"},     {"CT", "h", "CTHP", " 3900"},
        {"PT", "C", "PADJ", "-12.5"}, {"PT", "D", "PADJ", " 0"},       {"PT", "E", "PADJ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 class %3").arg(c.department, c.code, c.roomClass).toStdString());
        // Shows that a lookup without a result clears the amount, so the price of an earlier exam
        // cannot reach the next order line.
        tab.ws().ExamAmount = QStringLiteral("stale");
        // The room class is no argument of the lookup; it is taken from the selected patient and
        // must be set before the call.
        tab.ws().SelectedPatient.PatientRoomClass = QString::fromLatin1(c.roomClass);
        Get_ExamAmount(tab.ws(), QString::fromLatin1(c.department), QString::fromLatin1(c.code));
        EXPECT_EQ(tab.ws().ExamAmount, QString::fromLatin1(c.amount));
    }
}

} // namespace

namespace {

TEST(Picks, MovingThroughAListWithTheKeysPicksNothing)
{
    ScriptedDialogs dialogs;
    Pick p(dialogs);
    p.order(p.xray(), QStringLiteral("CXPA"));
    // The order above has already asked the guard, so the count is compared with its value before
    // the keys and not with zero.
    const int asked = p.chart.asked.size();
    // The keys pass over both x-ray lines, the ticked CXPA and the unticked KUB, so neither a pick
    // nor an untick may come from moving.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
        testui::press(p.xray(), key);
    EXPECT_EQ(p.chart.asked.size(), asked);
    EXPECT_EQ(p.orderedCodes(), QStringList{"CXPA"});
    EXPECT_TRUE(p.isTicked(p.xray(), QStringLiteral("CXPA")));
}

} // namespace
