// The request guard: its steps in order, each message exactly, the
// department table's names, members and wordings, and that every test reads
// the chart's own patient afresh.
#include "chartfixture.h"

#include "kestrova/chart/requestguard.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;
using values::makeDateTime;

// Drives the real chart form over a ChartFixture's database and checks what its request guard
// answers and shows. A test writes clearances, billing dates and cash-basis flags into the
// database, scripts the expected dialog, and then calls Check_RequestAllowed, or requestVerdict
// through OrderHost. The script has to be written before the call, because the guard shows its
// message while it runs. The answer and the message are checked separately, since a refusal with
// the wrong message would still return false. The last test reads the department table directly,
// with no chart.
const QString kMessage = QStringLiteral("Message");
const QString kClosed = QStringLiteral("The patient's account has already been closed . If you have charges to make, notify the "
                                       "Billing staff immediately for further instructions.....");
// One date serves as both clearance date and billing date. That a date is there is what counts: a
// Null clearance date and a billing date of 0 both let the request through.
const QDateTime kBilled = makeDateTime(2026, 12, 31, 9, 0);

// The name is put in unchanged, so "CT-Scan " with its own trailing blank gives "(CT-Scan
// Department)". ZTK says "charges" where this text says "requests", so its message is written out
// in the last test.
QString cleared(const char *name)
{
    return QStringLiteral("Patient is already cleared by (%1 Department). If you have requests to make, notify the Billing staff "
                          "immediately for further instructions.....")
        .arg(QString::fromLatin1(name));
}

// The parameter order is not the order of the text: officer fills %2 and refer fills %3.
// Audiometry passes both, its Department first and its Officer second; swapping them would still
// compile.
QString cashBasis(const char *charges, const char *refer = "Billing Department",
                  const char *officer = "Billing Officer")
{
    return QStringLiteral("The patient's account has been placed under cash basis for ( %1 Charges ) by the %2. Please refer "
                          "to %3 for further instructions.")
        .arg(QString::fromLatin1(charges), QString::fromLatin1(officer), QString::fromLatin1(refer));
}

struct GuardCase
{
    const char *what;
    bool inPatient;
    const char *department;
    std::function<void(ChartFixture &)> setUp; // before the chart opens
    QString message;                           // empty: allowed
    Icon icon = Icon::None;
};

TEST(RequestGuard, AppliesItsStepsInOrderWithTheirMessages)
{
    // Null and False both put a department under cash basis, as the OkeyCS and OkeyXray rows show,
    // and LB still passes while OkeyPH is Null. A flag's name need not match the department code:
    // PA reads OkeyRTS. Clearances are stored under the patient's own number, 260400 for the
    // in-patient and 880001B for the out-patient.
    const GuardCase cases[] = {
        {"all clear", true, "LB", nullptr, {}},
        {"cleared by the laboratory", true, "LB", [](ChartFixture &f) { f.clearDepartment("260400", "LB", Value(kBilled)); },
         cleared("Laboratory"), Icon::Information},
        {"cleared by CT-scan, two blanks before Department", true, "CT",
         [](ChartFixture &f) { f.clearDepartment("260400", "CT", Value(kBilled)); }, cleared("CT-Scan "), Icon::Information},
        {"a clearance without its date", true, "LB", [](ChartFixture &f) { f.clearDepartment("260400", "LB", Value()); }, {}},
        {"cleared by another department", true, "XR", [](ChartFixture &f) { f.clearDepartment("260400", "LB", Value(kBilled)); },
         {}},
        {"account closed", true, "XR", [](ChartFixture &f) { f.setAdmission("BillingDate", Value(kBilled)); }, kClosed,
         Icon::Exclamation},
        {"billing date 0 is open", true, "XR", [](ChartFixture &f) { f.setAdmission("BillingDate", Value(0)); }, {}},
        {"cleared and billed shows the cleared message only", true, "US",
         [](ChartFixture &f) {
             // Either of these alone would refuse the request. With both set, the one scripted
             // message is the clearance, which fixes that step ahead of the closed-account step.
             f.clearDepartment("260400", "US", Value(kBilled));
             f.setAdmission("BillingDate", Value(kBilled));
         },
         cleared("Ultrasound"), Icon::Information},
        {"central supply cash basis by Null", true, "CS", [](ChartFixture &f) { f.setAdmission("OkeyCS", Value()); },
         cashBasis("Central Supply"), Icon::Exclamation},
        {"x-ray cash basis by False", true, "XR", [](ChartFixture &f) { f.setAdmission("OkeyXray", Value(false)); },
         cashBasis("Xray"), Icon::Exclamation},
        {"CT-scan charges in capitals", true, "CT", [](ChartFixture &f) { f.setAdmission("OkeyCT", Value(false)); },
         cashBasis("CT-SCAN"), Icon::Exclamation},
        {"pulmonary uses the RTS member", true, "PA", [](ChartFixture &f) { f.setAdmission("OkeyRTS", Value()); },
         cashBasis("Pulmonary"), Icon::Exclamation},
        {"nuclear medicine", true, "NU", [](ChartFixture &f) { f.setAdmission("OkeyNU", Value(false)); }, cashBasis("Nuclear"),
         Icon::Exclamation},
        {"audiometry's Credit & Collection wording", true, "AU", [](ChartFixture &f) { f.setAdmission("OkeyAU", Value()); },
         cashBasis("Audiometry", "Credit & Collection Department", "Credit & Collection Officer"), Icon::Exclamation},
        {"another department's flag does not count", true, "LB", [](ChartFixture &f) { f.setAdmission("OkeyPH", Value()); }, {}},
        {"neurology has no cash-basis step", true, "NE",
         [](ChartFixture &f) { f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET OkeyLab = NULL, OkeyCS = NULL")); },
         {}},
        {"MRI is cleared by its long name", true, "MI", [](ChartFixture &f) { f.clearDepartment("260400", "MI", Value(kBilled)); },
         cleared("MAGNETIC RESONANCE IMAGING"), Icon::Information},
        {"an out-patient passes every cash-basis step", false, "CS", nullptr, {}},
        {"an out-patient's closed registration", false, "PH",
         [](ChartFixture &f) { f.setRegistration("BillingDate", Value(kBilled)); }, kClosed, Icon::Exclamation},
        {"an out-patient cleared", false, "HS", [](ChartFixture &f) { f.clearDepartment("880001B", "HS", Value(kBilled)); },
         cleared("Heart Station"), Icon::Information},
    };
    for (const GuardCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the fixture, so it is destroyed after it and still exists while the
        // fixture is torn down. Both are new for each row, which keeps one row's clearance or flag
        // from reaching the next.
        ScriptedDialogs dialogs;
        ChartFixture f;
        if (c.setUp)
            c.setUp(f);
        frmFinal &chart = c.inPatient ? f.openInPatient() : f.openOutPatient();
        if (!c.message.isEmpty())
            dialogs.expectMessage(c.message, kMessage, c.icon);
        // An empty message stands for an allowed request: the row with billing date 0 expects
        // true, the one with kBilled expects false and kClosed.
        EXPECT_EQ(chart.Check_RequestAllowed(QString::fromLatin1(c.department)), c.message.isEmpty());
        dialogs.verifyAllShown();
    }
}

TEST(RequestGuard, ARightRefusalEndsTheGuardBeforeAnyOfItsQueries)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // The right asked for is "1". "|10" begins with the same digit, so a plain text search for
    // "|1" would grant it by mistake.
    f.setRights(QStringLiteral("|10"));
    // A clearance is in place as well, so a guard that looked at the department first would show
    // the cleared message instead of the refusal.
    f.clearDepartment("260400", "LB", Value(kBilled));
    frmFinal &chart = f.openInPatient();
    // Switched on after the chart has opened, so calls made while opening are not in the list
    // checked below.
    f.db().faults().setRecording(true);
    dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!"), kMessage,
                          Icon::Information);
    EXPECT_FALSE(chart.Check_RequestAllowed(QStringLiteral("LB"), QStringLiteral("1"),
                                            QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!")));
    EXPECT_TRUE(f.db().faults().callsOf(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment")).isEmpty());
    dialogs.verifyAllShown();

    // The same open chart now has the right and goes on to the clearance step, so the text
    // "refused" must not appear. Recording is still on: the single call listed below belongs to
    // this second attempt.
    f.setRights(QStringLiteral("|1"));
    dialogs.expectMessage(cleared("Laboratory"), kMessage, Icon::Information);
    EXPECT_FALSE(chart.Check_RequestAllowed(QStringLiteral("LB"), QStringLiteral("1"), QStringLiteral("refused")));
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment")),
              (QList<ValueList>{{Value("260400"), Value("LB")}}));
}

TEST(RequestGuard, SeesWhatBillingDecidedAfterTheChartOpened)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    // The account is open and the flag allows charges, so no dialog is scripted. The same chart is
    // asked again after each change; an answer kept from its opening would fail.
    EXPECT_TRUE(chart.Check_RequestAllowed(QStringLiteral("PH")));
    f.setAdmission("OkeyPH", Value(false));
    dialogs.expectMessage(cashBasis("Pharmacy"), kMessage, Icon::Exclamation);
    EXPECT_FALSE(chart.Check_RequestAllowed(QStringLiteral("PH")));
    // OkeyPH is still False at this point, so both refusals apply. The closed-account message
    // wins, which places that step before the cash-basis one.
    f.setAdmission("BillingDate", Value(kBilled));
    dialogs.expectMessage(kClosed, kMessage, Icon::Exclamation);
    EXPECT_FALSE(chart.Check_RequestAllowed(QStringLiteral("PH")));
    dialogs.verifyAllShown();
}

TEST(RequestGuard, TestsTheChartsOwnPatientWhateverRecordTheSearchComponentHoldsNow)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // Another admission, billed, that the patient list opens after the chart.
    f.database().insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                        {{"IDNum", Value("260401")}, {"HospNum", Value(ChartFixture::kOutHospNum)},
                         {"AdmDate", Value(makeDateTime(2026, 12, 30))}, {"BillingDate", Value(kBilled)}});
    // The out-patient registration is billed too. With both foreign records closed, an allowed
    // request can come only from the chart's own admission 260400.
    f.setRegistration("BillingDate", Value(kBilled));
    frmFinal &chart = f.openInPatient();
    Quorvant::clsPatientSearch &ps = f.ws().PatientSearch();
    ASSERT_TRUE(ps.ValidateAdmission(QStringLiteral("260401")));
    ASSERT_TRUE(ps.PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("880001B"), QStringLiteral("0100002")));
    f.ws().SelectedPatient.PatientType = QStringLiteral("O");
    EXPECT_TRUE(chart.Check_RequestAllowed(QStringLiteral("LB")));
    // Before the guard ran, the component held admission 260401. Finding 260400 here shows that
    // the guard loaded the chart's own admission again.
    EXPECT_EQ(ps.Admission.IDNum, QStringLiteral("260400"));
}

TEST(RequestGuard, AnOutPatientsClosedTestIgnoresTheLastAdmissionRecord)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setAdmission("BillingDate", Value(kBilled));
    frmFinal &chart = f.openOutPatient();
    // Leaves the billed admission in the search component while the out-patient's chart is open.
    // The registration was not billed by this test, so the request must pass.
    ASSERT_TRUE(f.ws().PatientSearch().ValidateAdmission(QStringLiteral("260400")));
    EXPECT_TRUE(chart.Check_RequestAllowed(QStringLiteral("LB")));
}

TEST(RequestGuard, TellsTheOrderAreaWhichRefusalItWas)
{
    const struct
    {
        const char *what;
        std::function<void(ChartFixture &)> setUp;
        RequestVerdict verdict;
        const char *messageStart; // nullptr: none shown
        Icon icon;
    } cases[] = {
        {"allowed", nullptr, RequestVerdict::Allowed, nullptr, Icon::None},
        {"cleared", [](ChartFixture &f) { f.clearDepartment("260400", "XR", Value(kBilled)); }, RequestVerdict::Refused,
         "Patient is already cleared", Icon::Information},
        {"closed", [](ChartFixture &f) { f.setAdmission("BillingDate", Value(kBilled)); }, RequestVerdict::AccountClosed,
         "The patient's account has already been closed", Icon::Exclamation},
        {"cash basis", [](ChartFixture &f) { f.setAdmission("OkeyXray", Value()); }, RequestVerdict::Refused,
         "The patient's account has been placed under cash basis", Icon::Exclamation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChartFixture f;
        frmFinal &chart = f.openInPatient();
        // Runs after the chart has opened, unlike in the first table, so the verdict also has to
        // come from the database as it stands now.
        if (c.setUp)
            c.setUp(f);
        if (c.messageStart)
            dialogs.expectMessageStartingWith(QString::fromLatin1(c.messageStart), kMessage, c.icon);
        OrderHost &host = chart;
        EXPECT_EQ(host.requestVerdict(QStringLiteral("XR")), c.verdict);
        dialogs.verifyAllShown();
    }
}

TEST(RequestGuard, RefusesADepartmentItDoesNotKnow)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    // An unknown code is refused with a message that names it, rather than passing as a department
    // without restrictions.
    dialogs.expectMessage(QStringLiteral("The department QQ is not known to the request guard."), kMessage, Icon::Exclamation);
    EXPECT_FALSE(chart.Check_RequestAllowed(QStringLiteral("QQ")));
}

TEST(GuardDepartments, HoldTheTableOfDepartments)
{
    const struct
    {
        const char *code;
        const char *name;
        GuardDepartment::CashBasis cash;
    } rows[] = {
        {"LB", "Laboratory", GuardDepartment::CashBasis::Member},
        {"HS", "Heart Station", GuardDepartment::CashBasis::Member},
        {"NE", "Neurology", GuardDepartment::CashBasis::None},
        {"WC", "CENTRE FOR WOMEN", GuardDepartment::CashBasis::None},
        {"ZTK", "ZTK", GuardDepartment::CashBasis::UnitFlag},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        const GuardDepartment *d = guardDepartment(QString::fromLatin1(r.code));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->name, QString::fromLatin1(r.name));
        EXPECT_EQ(d->cashBasis, r.cash);
    }
    EXPECT_EQ(guardDepartment(u"ZTK")->clearedMessage(),
              QStringLiteral("Patient is already cleared by (ZTK Department). If you have charges to make, notify the Billing "
                             "staff immediately for further instructions....."));
    EXPECT_EQ(guardDepartment(u"ZTK")->cashBasisMessage(), cashBasis("ZTK"));
    // The table holds a pointer to a member of AdmissionRecord, so this comparison ties PT to the
    // OkeyPT flag itself without needing a record.
    EXPECT_EQ(guardDepartment(u"PT")->member, &Quorvant::AdmissionRecord::OkeyPT);
}

} // namespace
