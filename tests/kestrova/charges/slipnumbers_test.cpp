// The charge slip numbers: one counter for every workstation of the unit,
// one number a take, and each slip's staging rows kept under its number.
#include "chargedata.h"

#include "kestrova/charges/chargeslip.h"
#include "platform/data/databaseerror.h"

#include <gtest/gtest.h>

namespace {

// Each stage takes a number and saves its row in one transaction, so the two are committed
// together. The three stages run one after another, alternating between two connections. The
// counter must therefore live in the database: numbers held per connection would give the first
// workstation Z10051T on its second take instead of Z10052T.
TEST(ChargeSlipNumbers, TwoWorkstationsTakeTwoNumbersAndKeepTheirOwnSlipRows)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    // A second connection to the same database plays the other workstation.
    std::unique_ptr<SqliteConnection> other = f.database().openAnother();
    auto stage = [](Connection &c, const char *item) {
        Transaction tx(c);
        const QString slip = charges::Take_ChargeSlipNumber(c);
        c.call(QStringLiteral("STATION..sp_ZTK_SaveChargePrint"),
               {Value(item), Value("90"), Value("2"), Value("PH"), Value("PARACETAMOL 500MG TAB"), Value(slip)});
        tx.commit();
        return slip;
    };
    const QString mine = stage(f.db(), "PH-0101");
    const QString theirs = stage(*other, "PH-0102");
    const QString mineAgain = stage(f.db(), "PH-0103");
    EXPECT_EQ(mine, QStringLiteral("Z10050T"));
    EXPECT_EQ(theirs, QStringLiteral("Z10051T"));
    EXPECT_EQ(mineAgain, QStringLiteral("Z10052T"));
    // PrintID gives the order of saving, so zero-based row 1 is the second workstation's line.
    const Recordset rows = f.db().execute(QStringLiteral("SELECT ChargeSlip, ItemID FROM STATION.tbZTKChargePrint ORDER BY PrintID"));
    EXPECT_EQ(rows.recordCount(), 3) << "no save empties another's slip";
    EXPECT_EQ(rows.value(1, 0), Value("Z10051T"));
    EXPECT_EQ(rows.value(1, 1), Value("PH-0102"));

}

// The charging procedure takes its own slip number inside the database, while the charge entry
// takes one through Take_ChargeSlipNumber. Both have to advance the same counter, or two bills
// could share a slip.
TEST(ChargeSlipNumbers, TheUnitsDirectChargingTakesFromTheSameCounter)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                        {{"HospNum", Value("H0101")}, {"IDNum", Value("260400")}, {"ItemID", Value("CXPA")},
                         {"RevenueID", Value("XR")}, {"StationID", Value("ZTK")}, {"UserID", Value("2001")},
                         {"RequestDate", Value(ChargeData::defaultNow())}});
    // MAX(LogID) ties the charging row to the log book entry inserted just before it.
    f.db().execute(QStringLiteral("INSERT INTO STATION.tbNurse_DepartmentCharging (UserID, IDNum, LogID, RevenueID, ItemID, RequestDate)"
                                  " SELECT '2001', '260400', MAX(LogID), 'XR', 'CXPA', ? FROM STATION.tbNurseLogBook"),
                   {Value(ChargeData::defaultNow())});
    f.db().call(QStringLiteral("STATION..sp_Nurse_Save_XRCharging"), {Value("260400"), Value("2001")});
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT ChargeSlip FROM BILLING.tbBillCharge")), Value("Z10050T"));
    // Z10051T shows that the procedure moved the counter on and did not merely read it.
    EXPECT_EQ(charges::Take_ChargeSlipNumber(f.db()), QStringLiteral("Z10051T"));
}

// Taking a number also clears what is staged under that number, but just in the staging table of
// the kind asked for. This matters when the counter hands out a number that was used before.
TEST(ChargeSlipNumbers, AssessmentsNumberFromTheSameCounterAndClearOnlyTheirOwnStagedRows)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    // Rows a slip left under the numbers the counter gives next, as after
    // the counter was set back, and a charge slip's row under the same one.
    for (const char *number : {"Z10050T", "Z10051T"})
        f.database().insert(QStringLiteral("STATION.tbZTKAssessPrint"),
                            {{"AssessNum", Value(number)}, {"ItemID", Value("CBC")}, {"Amount", Value(350.0)}});
    // The number is passed in directly here, so the counter does not move and Z10050T is still the
    // next to be taken.
    f.db().call(QStringLiteral("STATION..sp_ZTK_SaveChargePrint"),
                {Value("PH-0101"), Value("18"), Value("4"), Value("PH"), Value("PARACETAMOL 500MG TAB"), Value("Z10050T")});

    EXPECT_EQ(charges::Take_SlipNumber(f.db(), charges::PrintStaging::Assessment), QStringLiteral("Z10050T"));
    // The concatenated list checks two things at once: the row under Z10050T is gone and the one
    // under Z10051T is still there.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT GROUP_CONCAT(AssessNum) FROM STATION.tbZTKAssessPrint")),
              Value("Z10051T"));
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKChargePrint")), Value(1))
        << "a charge slip's staging is not an assessment's";
    // This take gets the number of the leftover assessment row, yet that row stays, because a
    // charge slip's take leaves assessment staging alone.
    EXPECT_EQ(charges::Take_ChargeSlipNumber(f.db()), QStringLiteral("Z10051T"));
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKAssessPrint")), Value(1));
}

// Without its row the counter has nothing to advance. The take must fail for both kinds of slip,
// since an empty number would let unrelated slips share staging rows.
TEST(ChargeSlipNumbers, NoCounterRowGivesNoNumber)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbZTKChargeSlip"));
    EXPECT_THROW(charges::Take_ChargeSlipNumber(f.db()), DatabaseError);
    EXPECT_THROW(charges::Take_SlipNumber(f.db(), charges::PrintStaging::Assessment), DatabaseError);
}

} // namespace
