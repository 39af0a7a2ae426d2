// The CDF summary: where each billing line counts, the five amounts and the
// answer from the admission's transactions and the patient's CDF, a failing
// read, and the details window as the charge window's hidden button opens it.
#include "chargefixture.h"

#include "kestrova/charges/frmcdfviewing.h"
#include "kestrova/charges/modcdf.h"
#include "platform/forms/formsregistry.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <gtest/gtest.h>

// The body is the same as in the cancellation tests and the function is inline, so both files can
// be linked into one test program.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace modCDF;

// Turns a null pointer into an empty Value, so the tables below can write nullptr for a column
// without a value.
Value text(const char *t) { return t ? Value(t) : Value(); }

// One billing line and where it must count. The quoted strings are what the billing data holds;
// the bare name at the end of each case is the expected Line.
struct ClassifyCase
{
    const char *code, *location;
    // A Value and not text, because the cases give the request as the number 1, the text "1", a 0
    // and nothing at all. Only the two forms of 1 count as a request.
    Value hemo;
    const char *item, *drCr, *lgrp;
    Line line;
};

TEST(CDFSummary, EachBillingLineCountsOnTheLineItsCodeAndSubRulesGive)
{
    // The order of the rules matters as much as the codes. OR with item SS1 stays with its own
    // group, while the unlisted RB with SS2 is placed by its item even though P and D would make
    // it a doctor's fee. AD with p and D is a fee before it is a deduction. SS with an unknown
    // item counts nowhere and does not fall through to these later rules.
    const ClassifyCase cases[] = {
        {"CP", nullptr, {}, nullptr, "P", "D", CP},
        {"RA", nullptr, {}, nullptr, nullptr, nullptr, X1},
        // Medicines by where they were issued.
        {"PH", "20", {}, nullptr, nullptr, nullptr, X2},
        {"PC", nullptr, {}, nullptr, nullptr, nullptr, X2},
        {"PH", "103", {}, nullptr, nullptr, nullptr, X4},
        {"X2", "93", {}, nullptr, nullptr, nullptr, X8},
        {"PH", " 109 ", {}, nullptr, nullptr, nullptr, X8},
        {"PC", "110", {}, nullptr, nullptr, nullptr, X8},
        {"PH", "113", {}, nullptr, nullptr, nullptr, Y5},
        {"PH", "114", {}, nullptr, nullptr, nullptr, Other},
        // Supplies: a hemodialysis request first, then the place.
        {"CS", "21", {}, nullptr, nullptr, nullptr, X3},
        {"CS", "21", Value(1), nullptr, nullptr, nullptr, X7},
        {"NS", "100", Value("1"), nullptr, nullptr, nullptr, X7},
        {"CC", "21", Value(0), nullptr, nullptr, nullptr, X3},
        {"CS", "100", {}, nullptr, nullptr, nullptr, X4},
        {"X3", "36", {}, nullptr, nullptr, nullptr, X4},
        {"CS", "41", {}, nullptr, nullptr, nullptr, X7},
        {"CC", "30", {}, nullptr, nullptr, nullptr, X8},
        {"CS", "26", {}, nullptr, nullptr, nullptr, X8},
        {"NS", "43", {}, nullptr, nullptr, nullptr, X8},
        {"CS", "31", {}, nullptr, nullptr, nullptr, Y5},
        {"CS", "22", {}, nullptr, nullptr, nullptr, Other},
        // The plain groups; a code of an earlier group wins.
        {"OR", "103", {}, "SS1", "P", "D", X4},
        {" or ", nullptr, {}, nullptr, nullptr, nullptr, X4},
        {"RM", nullptr, {}, nullptr, nullptr, nullptr, X4},
        {"X5", nullptr, {}, nullptr, nullptr, nullptr, X5},
        {"X6", nullptr, {}, nullptr, nullptr, nullptr, X6},
        {"KS", nullptr, {}, nullptr, nullptr, nullptr, X7},
        {"CT", nullptr, {}, nullptr, nullptr, nullptr, X8},
        {"NU", nullptr, {}, nullptr, nullptr, nullptr, X9},
        {"lb", nullptr, {}, nullptr, nullptr, nullptr, Y1},
        {"PT", nullptr, {}, nullptr, nullptr, nullptr, Y2},
        {"NE", nullptr, {}, nullptr, nullptr, nullptr, Y3},
        {"HS", nullptr, {}, nullptr, nullptr, nullptr, Y4},
        {"PA", nullptr, {}, nullptr, nullptr, nullptr, Y5},
        {"PN", nullptr, {}, nullptr, nullptr, nullptr, Y6},
        // The social security's parts.
        {"SS", nullptr, {}, "SS1", nullptr, nullptr, Z1},
        {"SS", nullptr, {}, " ss4", nullptr, nullptr, Z4},
        {"SS", nullptr, {}, "SS5", "P", "D", kNoLine},
        {"SS", nullptr, {}, nullptr, nullptr, nullptr, kNoLine},
        {"Z3", nullptr, {}, nullptr, nullptr, nullptr, Z3},
        {"PY", nullptr, {}, nullptr, nullptr, nullptr, Z5},
        {"CD", nullptr, {}, nullptr, nullptr, nullptr, Z6},
        {"PP", nullptr, {}, nullptr, nullptr, nullptr, Z7},
        {"QF", nullptr, {}, nullptr, nullptr, nullptr, Z8},
        {"MD", nullptr, {}, "SS2", "D", "D", MD},
        // Unlisted codes: the item, then the doctor's fee, then deductions.
        {"RB", nullptr, {}, "SS2", "P", "D", Z2},
        {"RB", nullptr, {}, "SS3", nullptr, nullptr, Z3},
        {"AD", nullptr, {}, nullptr, "p", "D", MD},
        {"AD", nullptr, {}, nullptr, "C", "d", Z6},
        {"RB", nullptr, {}, nullptr, "D", "H", Other},
        {nullptr, nullptr, {}, nullptr, nullptr, nullptr, Other},
    };
    for (const ClassifyCase &c : cases) {
        // Null pointers are replaced by visible marks, so a failing case can be told from the
        // others by its trace alone.
        SCOPED_TRACE(QStringLiteral("%1 at %2, item %3, %4/%5")
                         .arg(QString::fromLatin1(c.code ? c.code : "<null>"), QString::fromLatin1(c.location ? c.location : "-"),
                              QString::fromLatin1(c.item ? c.item : "-"), QString::fromLatin1(c.drCr ? c.drCr : "-"),
                              QString::fromLatin1(c.lgrp ? c.lgrp : "-"))
                         .toStdString());
        // The amount is the same 100 in every case, as only the other columns vary here. The order
        // of the values has to follow the members of BillingTransaction.
        const BillingTransaction t{text(c.code), Value(100.0), text(c.location), c.hemo, text(c.item), text(c.drCr),
                                   text(c.lgrp)};
        EXPECT_EQ(Classify(t), c.line);
    }
}

// The codes are compared in this form, which is why " or " and "lb" are placed like OR and LB in
// the cases above. An empty value gives an empty string and a number gives its digits.
TEST(CDFSummary, CleanCodeUpperCasesAndTrims)
{
    EXPECT_EQ(Clean_Code(Value(" or ")), QStringLiteral("OR"));
    EXPECT_EQ(Clean_Code(Value()), QString());
    EXPECT_EQ(Clean_Code(Value(22)), QStringLiteral("22"));
}

TEST(CDFSummary, AnAdmissionNumberIsNumericWhenAllItsCharactersAreDigits)
{
    // Outer spaces are ignored, but an empty number is not numeric although it has no wrong
    // character. "1e5" would pass a conversion to double, so the check has to look at the
    // characters. The result decides which transaction list is read.
    const std::pair<const char *, bool> cases[] = {
        {"260400", true}, {" 260400 ", true}, {"260400B", false}, {"", false}, {"26-0400", false}, {"1e5", false}};
    for (const auto &[number, numeric] : cases)
        EXPECT_EQ(isNumericAdmission(QString::fromLatin1(number)), numeric) << number;
}

// A billing line of the account: code, amount, item, DrCr, LGRP.
struct Entry
{
    const char *code;
    double amount;
    // With D and H an unlisted code is neither a doctor's fee nor a deduction, so the defaults
    // leave the code alone to decide. Cases that test those two rules set the columns themselves.
    const char *item = nullptr, *drCr = "D", *lgrp = "H";
    const char *idNum = "260400";
};

// A bill, the CDF of the patient and the result they must give. The entries and grants are written
// to the tables before each computation, and idNum is the admission the summary is asked for,
// which may differ from that of some entries.
struct SummaryCase
{
    const char *what;
    std::vector<Entry> entries;
    std::vector<double> grants; // the CDF rows of H0101
    // A negative amount is written as a row like any other; only an exact 0 leaves the table
    // empty.
    double utilized;            // what earlier stays used; 0 for no row
    // In the order HospBill, TotalCDF, PaidCDF, CDFBalance, NetHospBill.
    CdfAmounts expected;
    bool answer;
    const char *idNum = "260400";
};

void addEntry(ChargeData &f, const Entry &e)
{
    // Every entry belongs to H0101; only the admission number can vary, which is how a case puts
    // lines of another admission beside its own.
    f.database().insert(QStringLiteral("BILLING.tbBillLedgerEntry"),
                        {{"HospNum", Value("H0101")}, {"IDNum", Value(e.idNum)},
                         {"EntryDate", Value(values::makeDateTime(2026, 3, 13, 9, 0, 0))}, {"RevenueID", Value(e.code)},
                         {"ItemID", text(e.item)}, {"Amount", Value(e.amount)}, {"DrCr", text(e.drCr)},
                         {"LGRP", text(e.lgrp)}});
}

// The summary cases share one fixture, so the rows of one case must be gone before the next is
// written, or its grants and entries would add up with the earlier ones.
void resetBilling(ChargeData &f)
{
    for (const char *table : {"BILLING.tbBillLedgerEntry", "BILLING.tbDrebCDFTransaction", "BILLING.tbDrebCDFUtilized"})
        f.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table)));
}

void grant(ChargeData &f, const std::vector<double> &grants, double utilized)
{
    for (double amount : grants)
        f.database().insert(QStringLiteral("BILLING.tbDrebCDFTransaction"),
                            {{"HospNum", Value("H0101")}, {"TransDate", Value(values::makeDateTime(2026, 1, 5, 10, 0, 0))},
                             {"Amount", Value(amount)}});
    // The used amount is stored under another admission, 251100, as it stands for what an earlier
    // stay took from the same patient's CDF.
    if (utilized != 0)
        f.database().insert(QStringLiteral("BILLING.tbDrebCDFUtilized"),
                            {{"HospNum", Value("H0101")}, {"IDNum", Value("251100")},
                             {"UtilizedDate", Value(values::makeDateTime(2025, 11, 30, 10, 0, 0))},
                             {"Amount", Value(utilized)}});
}

TEST(CDFSummary, TheFiveAmountsAndTheAnswerFollowTheBillAndTheCDF)
{
    // HospBill is the charges less the size of the credits, whatever their sign. PaidCDF keeps the
    // sign of the CP lines: 200 with 50 used gives 250, and -200 with 50 used gives -250.
    // CDFBalance is TotalCDF - PaidCDF, so 1000 - 250 = 750. NetHospBill is HospBill - TotalCDF -
    // PaidCDF, so 4800 - 1000 - 250 = 3550. The answer is True while a granted CDF has a balance
    // left: it is False at a balance of 0, and also without a grant, even where the balance comes
    // to 100.
    const SummaryCase cases[] = {
        {"no transactions", {}, {1000}, 0, {0, 1000, 0, 1000, -1000}, true},
        {"charges less credits", {{"LB", 5000}, {"PH", 1200}, {"PY", 300}}, {1000}, 0, {5900, 1000, 0, 1000, 4900}, true},
        {"credits of -300 reduce the bill as +300 do", {{"LB", 5000}, {"PY", -300}}, {1000}, 0,
         {4700, 1000, 0, 1000, 3700}, true},
        {"the CDF applied, with what earlier stays used", {{"LB", 5000}, {"CP", 200}}, {1000}, 50,
         {4800, 1000, 250, 750, 3550}, true},
        {"a negative CDF applied takes the used amount off", {{"LB", 5000}, {"CP", -200}}, {1000}, 50,
         {4800, 1000, -250, 1250, 4050}, true},
        {"nothing applied yet, some used before", {{"LB", 5000}}, {1000}, 50, {5000, 1000, 50, 950, 3950}, true},
        {"a negative used amount is left alone", {{"LB", 5000}, {"CP", 200}}, {1000}, -80,
         {4800, 1000, 200, 800, 3600}, true},
        {"two grants summed, used up exactly", {{"LB", 5000}, {"CP", 1000}}, {600, 400}, 0,
         {4000, 1000, 1000, 0, 2000}, false},
        {"no CDF row, whatever the balance", {{"LB", 5000}, {"CP", -100}}, {}, 0, {4900, 0, -100, 100, 5000}, false},
        {"SS of another item counts nowhere; an unlisted doctor's fee is a charge",
         {{"LB", 1000}, {"SS", 500, "SS9"}, {" or ", 300}, {"ZZ", 200, nullptr, "p", "H"}, {"SS", 100, "SS2"}},
         {1000}, 0, {1400, 1000, 0, 1000, 400}, true},
        {"an unlisted deduction is a credit", {{"LB", 1000}, {"AD", 250, nullptr, "C", "D"}}, {1000}, 0,
         {750, 1000, 0, 1000, -250}, true},
        {"another admission's lines are not this one's", {{"LB", 1000}, {"LB", 700, nullptr, "D", "H", "260400B"}},
         {1000}, 0, {1000, 1000, 0, 1000, 0}, true},
        {"an out-patient registration reads its own lines", {{"LB", 1000}, {"LB", 700, nullptr, "D", "H", "260400B"}},
         {1000}, 0, {700, 1000, 0, 1000, -300}, true, "260400B"},
    };
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    for (const SummaryCase &c : cases) {
        SCOPED_TRACE(c.what);
        resetBilling(f);
        for (const Entry &e : c.entries)
            addEntry(f, e);
        grant(f, c.grants, c.utilized);
        // A new object for each case, so no amount of the case before can pass for a result.
        CdfAmounts a;
        EXPECT_EQ(Compute_CDFSummary(f.ws(), QString::fromLatin1(c.idNum), QStringLiteral("H0101"), a), c.answer);
        EXPECT_DOUBLE_EQ(a.HospBill, c.expected.HospBill);
        EXPECT_DOUBLE_EQ(a.TotalCDF, c.expected.TotalCDF);
        EXPECT_DOUBLE_EQ(a.PaidCDF, c.expected.PaidCDF);
        EXPECT_DOUBLE_EQ(a.CDFBalance, c.expected.CDFBalance);
        EXPECT_DOUBLE_EQ(a.NetHospBill, c.expected.NetHospBill);
    }
}

TEST(CDFSummary, ReadsTheAdmissionsListOrTheConsolidatedOneWithTheNumberInItsPlace)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    CdfAmounts a;
    // The amounts and answers do not matter here. The two calls are made only to record which
    // procedures they run and with what arguments.
    Compute_CDFSummary(f.ws(), QStringLiteral("260400"), QStringLiteral("H0101"), a);
    Compute_CDFSummary(f.ws(), QStringLiteral("260400B"), QStringLiteral("H0101"), a);
    const QList<ValueList> admissions = f.callsOf(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney"));
    const QList<ValueList> consolidated =
        f.callsOf(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney_Consolidated"));
    ASSERT_EQ(admissions.size(), 1);
    ASSERT_EQ(consolidated.size(), 1);
    // Both lists take two arguments and the number changes place: first for an all-digit
    // admission, second for one such as 260400B, with the other left empty.
    EXPECT_EQ(texts(admissions[0]), (QStringList{"260400", ""}));
    EXPECT_EQ(texts(consolidated[0]), (QStringList{"", "260400B"}));
    // value(0) gives an empty list when there was no call, so the comparison fails instead of
    // reading out of range. The hospital number is the only argument, as the used amount is not
    // tied to one admission.
    EXPECT_EQ(texts(f.callsOf(QStringLiteral("Billing..sp_Dreb_Get_UtilizedCDF")).value(0)), QStringList{"H0101"});
}

// Each billing read that fails counts as 0 and the answer is False; the
// charge window opens all the same.
TEST(CDFSummary, AFailingReadCountsAsNothingAndNeverStopsTheWindow)
{
    // A read to break and the amounts that remain when its part is taken as 0.
    struct Case
    {
        const char *what;
        std::function<void(FaultPlan &)> fail;
        CdfAmounts expected;
    };
    // With all reads working the amounts would be 4800, 1000, 250, 750 and 3550. Without the list
    // the bill and the applied 200 are gone, which leaves 50 used and 0 - 1000 - 50 = -1050.
    // Without the grant the balance is 0 - 250 = -250. Without the used amount only the applied
    // 200 counts. The grant is failed by its position as the second read, so this case depends on
    // the order of the reads.
    const Case cases[] = {
        {"the transaction list",
         [](FaultPlan &p) { p.failOnCall(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney")); },
         {0, 1000, 50, 950, -1050}},
        {"the CDF granted", [](FaultPlan &p) { p.failAt(2); }, {4800, 0, 250, -250, 4550}},
        {"the CDF used", [](FaultPlan &p) { p.failOnCall(QStringLiteral("Billing..sp_Dreb_Get_UtilizedCDF")); },
         {4800, 1000, 200, 800, 3600}},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    addEntry(f, {"LB", 5000});
    addEntry(f, {"CP", 200});
    grant(f, {1000}, 50);
    // The window computes its summary for this selection, so it has to be set before the window is
    // opened at the end of the test.
    f.ws().SelectedPatient.SelectedIDNum = QStringLiteral("260400");
    f.ws().SelectedPatient.SelectedHospNum = QStringLiteral("H0101");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // failAt counts from here. Without the reset, the reads of the setup and of the earlier
        // case would be counted and another read would fail.
        f.db().faults().resetCount();
        c.fail(f.db().faults());
        CdfAmounts a;
        // The answer is False even where a balance is left, as with the 950 of the first case, so
        // a failed read cannot turn the button on.
        EXPECT_FALSE(Compute_CDFSummary(f.ws(), QStringLiteral("260400"), QStringLiteral("H0101"), a));
        f.db().faults().clear();
        EXPECT_DOUBLE_EQ(a.HospBill, c.expected.HospBill);
        EXPECT_DOUBLE_EQ(a.TotalCDF, c.expected.TotalCDF);
        EXPECT_DOUBLE_EQ(a.PaidCDF, c.expected.PaidCDF);
        EXPECT_DOUBLE_EQ(a.CDFBalance, c.expected.CDFBalance);
        EXPECT_DOUBLE_EQ(a.NetHospBill, c.expected.NetHospBill);
    }
    // The last part repeats the failure during the load of the window: no message is scripted, the
    // window still shows, and the button stays off.
    f.db().faults().failOnCall(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney"));
    frmCharge &w = f.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.cmdCDF->isEnabled());
    dialogs.verifyAllShown();
}

TEST(CDFDetails, WritesAmountsWithTwoDecimalsGroupsAndParentheses)
{
    // Rounding comes before the sign is looked at, so -0.001 is shown as 0.00 and not as (0.00),
    // while -0.5 keeps its parentheses.
    const std::pair<double, const char *> cases[] = {
        {1234.5, "1,234.50"}, {-1234.5, "(1,234.50)"}, {0, "0.00"}, {-0.001, "0.00"}, {1234567.891, "1,234,567.89"},
        {-0.5, "(0.50)"}};
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(frmCdfViewing::amountText(value), QString::fromLatin1(shown)) << value;
}

// The charge window's load runs the summary for the patient-list
// selection; its hidden button shows the amounts, which stay until the
// next summary.
TEST(CDFDetails, TheChargeWindowsHiddenButtonShowsTheSummaryOfItsLoad)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    addEntry(f, {"LB", 5000});
    addEntry(f, {"PY", 1234.5});
    addEntry(f, {"CP", 2000});
    grant(f, {1500, 1000}, 250);
    f.ws().SelectedPatient.SelectedIDNum = QStringLiteral("260400");
    f.ws().SelectedPatient.SelectedHospNum = QStringLiteral("H0101");
    frmCharge &w = f.open();
    EXPECT_FALSE(w.cmdCDF->isVisible());
    // An ASSERT, because click() does nothing on a disabled button and the checks of the details
    // window would then never run.
    ASSERT_TRUE(w.cmdCDF->isEnabled());

    // Scripts the next details window. The handler runs later, inside the click on the button, so
    // it holds its own copy of the expected texts. It must end by closing the window, here with
    // Escape, or the click would not return.
    auto expectShown = [&](const QStringList &texts) {
        dialogs.expectModal<frmCdfViewing>([texts](frmCdfViewing &v) {
            EXPECT_EQ(v.windowTitle(), QStringLiteral("CDF"));
            const QStringList shown = {v.txtHospBill->text(), v.txtTotalCDF->text(), v.txtPaidCDF->text(),
                                       v.txtCDFBalance->text(), v.txtNetHospBill->text()};
            EXPECT_EQ(shown, texts);
            EXPECT_TRUE(v.txtHospBill->isReadOnly());
            testui::saveScreenshot(v, QStringLiteral("cdf_details"));
            testui::press(*v.cmdClose, Qt::Key_Escape);
        });
    };
    // 5,000 - (1,234.50 + 2,000); 2,500 granted; 2,000 applied + 250 used.
    const QStringList first = {"1,765.50", "2,500.00", "2,250.00", "250.00", "(2,984.50)"};
    // The net amount is 1,765.50 - 2,500 - 2,250 = -2,984.50, shown in parentheses.
    expectShown(first);
    // The button's own click() is used because it works on a hidden button as long as the button
    // is enabled.
    w.cmdCDF->click();
    dialogs.verifyAllShown();
    // The second showing must give the same amounts, although no new summary was run in between.
    expectShown(first);
    w.cmdCDF->click();
    dialogs.verifyAllShown();

    // Used up: the next load turns the button off.
    addEntry(f, {"CP", 250});
    // The summary runs on load, so the window has to be unloaded before it can see the new entry.
    // The fixture's pointer is cleared with it, as it would otherwise point to the old window, and
    // w must not be used from here on.
    f.ws().forms().unload<frmCharge>();
    f.window = nullptr;
    frmCharge &again = f.open();
    // 2,000 + 250 applied and 250 used make 2,500, exactly what was granted, so the balance is 0
    // and the answer is False.
    EXPECT_FALSE(again.cmdCDF->isEnabled());
}

} // namespace
