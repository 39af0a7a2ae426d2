// The stand-ins of the sibling components the charges use: the drug
// component's stock card (its positions, what a charge and the two kinds
// of cancellation write) and the patient-search component's discharge,
// with each of its refusals leaving the admission as it was.
#include "chargedata.h"

#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/druglookup.h"
#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

// GoogleTest finds `PrintTo` by the namespace of the argument's type, so it has to stand in Qt's
// namespace, which these macros open if Qt was built with one. Without it a failed comparison
// would not show a QString as plain text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using prjBastel::StockCardArguments;
using values::makeDateTime;

// A stock card for medicine 1001 and in-patient 260400, with `amount` as the total of the line: 2
// and 90 mean 45 apiece. Positions not set here, such as 18 and 20, stay left out and are not
// passed as empty.
StockCardArguments movement(double quantity, double amount, const char *mode = nullptr, const char *reference = nullptr)
{
    StockCardArguments card;
    card.set(1, Value("H0101")).set(2, Value("260400")).set(3, Value("1001")).set(4, Value("03/14/2026 03:04:05 PM"))
        .set(5, Value("Z10060T")).set(6, Value(quantity)).set(7, Value(0)).set(8, Value(amount)).set(9, Value("2001"))
        .set(10, Value("")).set(11, Value("")).set(12, Value("20")).set(13, Value("")).set(14, Value("305"))
        .set(15, Value(1)).set(16, Value("PH")).set(17, Value("PH")).set(22, Value("I"));
    // Without a mode position 19 is left out altogether, which is how the plain charge is made.
    if (mode)
        card.set(19, Value(mode));
    // A card has either positions 24 and 25 with the slip it refers to, or position 26, but not
    // both.
    if (reference)
        card.set(24, Value(2)).set(25, Value(reference));
    else
        card.set(26, Value(0));
    return card;
}

// An empty text at position 10 counts as passed, while position 18, never set, reads as Null and
// counts as left out.
TEST(StockCardArguments, KeepsAPositionLeftOutApartFromAValue)
{
    StockCardArguments card;
    card.set(1, Value("H0101")).set(10, Value("")).set(25, Value("Z1T"));
    EXPECT_TRUE(card.isPassed(10));
    EXPECT_FALSE(card.isPassed(18));
    EXPECT_EQ(card.at(10), Value(""));
    EXPECT_TRUE(card.at(18).isNull());
    // The count follows the highest position set, here 25, although only three were given. The
    // argument list for the procedure keeps its full length of 26.
    EXPECT_EQ(card.count(), 25) << "the 26th left out";
    EXPECT_EQ(card.procedureArguments().size(), 26);
    // Positions run from 1 to 26; 0 and 27 are the first ones outside at either end.
    EXPECT_THROW(card.set(0, Value(1)), ComponentError);
    EXPECT_THROW(card.isPassed(27), ComponentError);
}

TEST(StockCard, WritesTheMovementAndTheAccountLine)
{
    // One call and the rows it should leave, written as joined texts so that a failure shows the
    // whole row.
    struct Case
    {
        const char *what;
        StockCardArguments card;
        const char *stockCard; // quantity|amount|TransType|slip|reference
        const char *account;   // quantity|amount|TransType|slip|revenue|location; "" none
    };
    // The sign depends on who cancels. With mode D the caller passes -2 and the stock card keeps
    // it, while the account line shows 2 with type C. With mode C the caller passes 2 as listed,
    // the stock card turns it into -2 and notes the cancelled slip, and no account line is
    // written.
    const Case cases[] = {
        {"a charge", movement(2, 90), "2|90|D|Z10060T|<null>", "2|90|D|Z10060T|PH|20"},
        {"a station's cancellation, negated", movement(-2, -90, "D"), "-2|-90|C|Z10060T|<null>", "2|90|C|Z10060T|PH|20"},
        // ... whose account line the charge list books with the charging procedure.
        {"a charge list's cancellation, as listed", movement(2, 90, "C", "Z10055T"), "-2|-90|C|Z10060T|Z10055T", ""},
    };
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied before each case, so the single row found afterwards comes from
        // this call.
        f.db().execute(QStringLiteral("DELETE FROM INVENTORY.tbInvStockCard"));
        f.db().execute(QStringLiteral("DELETE FROM BILLING.tbBillCharge"));
        f.ws().DrugLookup().Drug.AppendStockCard(c.card);
        const Recordset card = f.db().execute(QStringLiteral(
            "SELECT Quantity, Amount, TransType, ChargeSlip, ReferenceSlip, IDNum, ItemID, LocationID, RoomID, StockType,"
            "       PatientType, UserID, TransDate FROM INVENTORY.tbInvStockCard"));
        ASSERT_EQ(card.recordCount(), 1);
        ValueList five;
        // The first five columns are the ones spelled out in the case. Some of the others are
        // checked one by one below, as they are the same for all cases.
        for (int i = 0; i < 5; ++i)
            five << card.value(0, i);
        EXPECT_EQ(texts(five).join(u'|'), QString::fromLatin1(c.stockCard));
        EXPECT_EQ(card.value(0, 5), Value("260400"));
        EXPECT_EQ(card.value(0, 9), Value("PH"));
        // The card was given the date as text, so this checks that it was read as month, day, year
        // and afternoon time.
        EXPECT_EQ(card.value(0, 12).toDateTime(), makeDateTime(2026, 3, 14, 15, 4, 5));
        const Recordset account = f.db().execute(QStringLiteral(
            "SELECT Quantity, Amount, TransType, ChargeSlip, RevenueID, LocationID FROM BILLING.tbBillCharge"));
        // An empty expectation means that no account row may exist, which is more than skipping
        // the comparison.
        if (!*c.account) {
            EXPECT_TRUE(account.isEmpty());
            continue;
        }
        ASSERT_EQ(account.recordCount(), 1);
        ValueList six;
        for (int i = 0; i < 6; ++i)
            six << account.value(0, i);
        EXPECT_EQ(texts(six).join(u'|'), QString::fromLatin1(c.account));
    }
}

// Three refusals from different places: a card without an item, a mode D cancellation with a
// positive quantity, which comes back as a database error, and a component without a connection.
TEST(StockCard, RefusesWhatItCannotRecord)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    StockCardArguments noItem;
    noItem.set(1, Value("H0101")).set(2, Value("260400"));
    EXPECT_THROW(f.ws().DrugLookup().Drug.AppendStockCard(noItem), ComponentError);
    EXPECT_THROW(f.ws().DrugLookup().Drug.AppendStockCard(movement(1, 45, "D")), DatabaseError)
        << "a cancellation that would issue stock";

    // Created straight from the factory, this component has not been connected, unlike the one the
    // workstation hands out. The card itself is a plain charge, so only the connection is lacking.
    ComponentFactory factory;
    auto drug = factory.create<prjBastel::clsDrug>(QString::fromLatin1(prjBastel::clsDrug::kProgId));
    EXPECT_THROW(drug->Drug.AppendStockCard(movement(1, 45)), ComponentError) << "before it has a connection";
    // None of the refused cards sent through the workstation may have left a row behind.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY.tbInvStockCard")), Value(0));
}

// `error` holds just a part of the expected message, and null marks a case that must succeed. An
// empty `doctor` asks for the admission's own.
struct Discharge
{
    const char *what;
    const char *idNum, *date, *result, *disposition, *employee;
    const char *doctor;
    const char *error; // nullptr: discharged
};

TEST(DischargePatient, DischargesAnOpenAdmissionAndRaisesEveryRefusal)
{
    // Each refusal spoils one value and keeps the rest valid, so the message can be tied to that
    // value. The codes 6 and 7 are one past the highest allowed, the employee is a blank, not an
    // empty text, and 03/01/2026 lies before the admission on 03/12/2026.
    const Discharge cases[] = {
        {"discharged, the admission's doctor", "260400", "03/14/2026 04:00:00 PM", "1", "2", "2001", "", nullptr},
        {"discharged, without result and disposition", "260400", "03/14/2026 04:00:00 PM", "", "", "2001", "1007", nullptr},
        {"no such admission", "999999", "03/14/2026 04:00:00 PM", "1", "1", "2001", "", "there is no admission 999999."},
        {"not a date", "260400", "14.03.2026", "1", "1", "2001", "", "is not a date and time."},
        {"a result code past 5", "260400", "03/14/2026 04:00:00 PM", "6", "1", "2001", "", "result code \"6\""},
        {"a disposition code past 6", "260400", "03/14/2026 04:00:00 PM", "1", "7", "2001", "", "disposition code \"7\""},
        {"nobody discharges", "260400", "03/14/2026 04:00:00 PM", "1", "1", " ", "", "no employee"},
        {"before the admission", "260400", "03/01/2026 04:00:00 PM", "1", "1", "2001", "", "before the admission"},
    };
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    for (const Discharge &c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases discharge the patient, so the date is cleared each time; otherwise the next
        // case would be refused as already discharged. The search then reads the admission again,
        // since it may still hold the old date.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET DischDate = NULL WHERE IDNum = '260400'"));
        Quorvant::clsPatientSearch &search = f.ws().PatientSearch();
        search.ValidateAdmission(QStringLiteral("260400"));
        // Date and doctor are variables because they are checked after the call: the date must
        // come back unchanged, and an empty doctor must come back as 1005.
        QString date = QString::fromLatin1(c.date);
        QString doctor = QString::fromLatin1(c.doctor);
        auto discharge = [&] {
            return search.Admission.DischargePatient(QString::fromLatin1(c.idNum), date, QString::fromLatin1(c.result),
                                                     QString::fromLatin1(c.disposition), QString::fromLatin1(c.employee),
                                                     QStringLiteral("305"), doctor);
        };
        if (c.error) {
            // Caught by hand instead of with EXPECT_THROW, because the text of the error is
            // compared too. That is what tells one refusal from another.
            try {
                discharge();
                ADD_FAILURE() << "no error raised";
            } catch (const ComponentError &e) {
                EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.error))) << e.description().toStdString();
            }
            // A refusal must leave the admission open, whatever the reason for it.
            EXPECT_TRUE(f.database().scalar(QStringLiteral("SELECT DischDate FROM PATIENT_DATA.tbPatient WHERE IDNum = '260400'"))
                            .isNull());
            continue;
        }
        EXPECT_TRUE(discharge());
        EXPECT_EQ(date, QStringLiteral("03/14/2026 04:00:00 PM"));
        EXPECT_EQ(doctor, c.doctor[0] ? QString::fromLatin1(c.doctor) : QStringLiteral("1005")) << "the admission's own";
        const Recordset after = f.db().execute(QStringLiteral(
            "SELECT DischDate, ResultID, DispositionID, DischargedBy, DischargeRoomID, DischargeDoctor"
            "  FROM PATIENT_DATA.tbPatient WHERE IDNum = '260400'"));
        EXPECT_EQ(after.value(0, 0).toDateTime(), makeDateTime(2026, 3, 14, 16, 0, 0));
        EXPECT_EQ(after.value(0, 3), Value("2001"));
        EXPECT_EQ(after.value(0, 4), Value("305"));
        EXPECT_TRUE(search.Admission.DischargeDate.isValid()) << "the current admission is read again";
        // The row is not reset before this second call, so it meets an admission already
        // discharged. Empty result and disposition codes are accepted, as the second case shows,
        // so they cannot be the cause of the error.
        QString again = QString::fromLatin1(c.date);
        EXPECT_THROW(search.Admission.DischargePatient(QStringLiteral("260400"), again, QString(), QString(),
                                                       QStringLiteral("2001"), QStringLiteral("305"), doctor),
                     ComponentError)
            << "an admission is discharged once";
    }
}

} // namespace
