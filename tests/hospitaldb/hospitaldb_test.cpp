/*
 * Checks the hospital's set of SQLite databases from three sides: opening and creating the folder,
 * the rows the demo data puts in it, and the hashing of sign-in passwords. A test that needs
 * databases builds its own TestDatabase, so the tests share no rows and can run in any order. Most
 * demo checks are SQL counts, either held between two bounds or counting the rows that break a
 * rule, where the answer must be zero. Several of the zero counts are paired with a check that
 * there were rows to judge, because a rule over an empty set would hold by itself. A new rule is
 * usually one more entry in a test's table of cases, whose label is printed when it fails.
 */
#include "hospitaldb/passwords.h"
#include "platform/data/databaseerror.h"
#include "support/db/testdatabase.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(HospitalDatabases, EveryDatabaseIsAttachedUnderItsName)
{
    TestDatabase t;
    // Each attached SQLite database has its own sqlite_master, so this query needs no particular
    // table and fails only if the name in front of the dot is not attached. The last statement
    // leaves the owner between the two dots empty, a SQL Server spelling that SQLite's own grammar
    // rejects, so the connection has to turn it into something SQLite accepts.
    for (const QString &name : hospitaldb::databaseNames())
        EXPECT_NO_THROW(t.db().execute(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(name))) << name.toStdString();
    // The hospital's spelling of a table of another database works as it stands.
    EXPECT_NO_THROW(t.db().execute(QStringLiteral("Select * from PATIENT_DATA..tbhospitalinfo")));
}

TEST(HospitalDatabases, EveryProcedureFileParses)
{
    // Building the catalogue reads every procedure's header.
    EXPECT_NO_THROW(hospitaldb::catalogue());
}

TEST(HospitalDatabases, AMissingDatabaseFileIsNamed)
{
    TestDatabase t;
    // SQLite by default creates a file it is asked to open or attach and does not find. Without a
    // check in the opening code, a lost SCHEDULE would come back as an empty database instead of
    // an error, so the file is taken away before the folder is opened again.
    QFile::remove(SqliteConnection::fileOf(t.folder(), QStringLiteral("SCHEDULE")));
    try {
        hospitaldb::open(t.folder());
        // Reached only when the open succeeds. Without it a missing exception would let the test
        // pass.
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        // Only the start of the message is fixed, up to and including the database's name;
        // whatever reason follows may change freely.
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot open the database SCHEDULE"))) << e.description().toStdString();
    }
}

TEST(HospitalDatabases, CreateRefusesAFolderThatHoldsDatabases)
{
    TestDatabase t;
    // The folder the fixture has just filled serves as the occupied one, so the call must throw
    // rather than build new databases over it.
    EXPECT_THROW(hospitaldb::create(t.folder()), DatabaseError);
}

// Each case is a label, a query that returns one number, and the lowest and highest number
// allowed. Equal bounds ask for an exact count, as with the 5000 patients; 0 and 0 means that no
// row may match; a wider range leaves the generator room to vary.
TEST(DemoData, LooksLikeAUnitOnAWorkingDay)
{
    // The queries below take eight in the morning of the demo's last day as the present: nothing
    // may be admitted or administered after it. They compare dates as text, which works because
    // the form runs from year down to milliseconds, and a bare date sorts before every time on
    // that same day.
    TestDatabase t(TestDatabase::Contents::Demo);
    // NULL decides several of these counts. SUM over no administered doses is NULL, so IFNULL
    // makes it 0; otherwise a medicine never given would not count as left to administer. With 10
    // posted and 4 given, 10 > 4 counts it. A missing normal limit becomes -1e9 or 1e9 in the
    // inside-range case, while in the outside-range case a comparison with NULL matches nothing.
    // Request numbers are cast because as text 1000 sorts before 999. A room with 4 beds may hold
    // 4 in-patients; a fifth makes it doubly taken.
    struct Case { const char *what; const char *sql; qint64 low, high; } cases[] = {
        {"patients", "SELECT COUNT(*) FROM PATIENT_DATA.tbMaster", 5000, 5000},
        {"admitted in the unit", "SELECT COUNT(*) FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID "
                                 "WHERE r.StationID = 'ZTK' AND p.DischDate IS NULL", 55, 65},
        {"billed in-patients", "SELECT COUNT(*) FROM PATIENT_DATA.tbPatient WHERE DischDate IS NULL AND BillingDate IS NOT NULL", 3, 10},
        {"cash-basis in-patients", "SELECT COUNT(*) FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbPatient2 q ON q.IDNum = p.IDNum "
                                   "WHERE p.DischDate IS NULL AND q.OkeyZTK = 0", 3, 10},
        {"today's out-patients", "SELECT COUNT(*) FROM PATIENT_DATA.tbOutPatient WHERE DeptCode = 'ZTK' AND AdmDate >= '2026-12-31'", 140, 160},
        {"out-patient numbers end in B", "SELECT COUNT(*) FROM PATIENT_DATA.tbOutPatient WHERE IDNum NOT LIKE '%B'", 0, 0},
        {"employees", "SELECT COUNT(*) FROM PASSWORD.tbpasswordmain", 25, 40},
        {"employees with rights", "SELECT COUNT(*) FROM STATION.tbNurseUserRights", 20, 40},
        {"doctors", "SELECT COUNT(*) FROM BUILD_FILE.tbCoDoctor", 20, 60},
        {"settings rows", "SELECT COUNT(*) FROM PATIENT_DATA.tbHospitalInfo", 1, 1},
        {"admissions in the future", "SELECT COUNT(*) FROM PATIENT_DATA.tbPatient WHERE AdmDate > '2026-12-31 08:00:00.000'", 0, 0},
        {"medicines posted to in-patients", "SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE RevenueID = 'PH' "
                                            "AND ProcessDate IS NOT NULL", 150, 2000},
        {"released radiology results without their reading",
         "SELECT COUNT(*) FROM STATION.tbCommMasterFile c WHERE c.DeptCode IN ('XR', 'UL', 'CT') AND NOT EXISTS "
         "(SELECT 1 FROM RADIOLOGY.tbXRResult WHERE RequestNum = c.RequestNum UNION ALL SELECT 1 FROM RADIOLOGY.tbULResult "
         "WHERE RequestNum = c.RequestNum UNION ALL SELECT 1 FROM RADIOLOGY.tbCTResult WHERE RequestNum = c.RequestNum)", 0, 0},
        {"released laboratory results without their values",
         "SELECT COUNT(*) FROM STATION.tbCommMasterFile c WHERE c.DeptCode = 'LB' AND NOT EXISTS "
         "(SELECT 1 FROM LABORATORY.tbLabResultLine l WHERE l.RequestNum = c.RequestNum AND l.ExamID = c.ExamID)", 0, 0},
        {"laboratory results of the log book's resulted requests",
         "SELECT COUNT(*) FROM STATION.tbNurseLogBook l JOIN LABORATORY.tbLabResult r ON r.RequestNum = l.RequestNum"
         " AND r.ExamID = l.ItemID WHERE l.RevenueID = 'LB' AND l.ResultDate IS NOT NULL", 100, 1000},
        {"laboratory values inside their normal range",
         "SELECT COUNT(*) FROM LABORATORY.tbLabResultLine WHERE ResultValue BETWEEN IFNULL(NormalLow, -1e9)"
         " AND IFNULL(NormalHigh, 1e9) AND (NormalLow IS NOT NULL OR NormalHigh IS NOT NULL)", 500, 5000},
        {"laboratory values outside their normal range",
         "SELECT COUNT(*) FROM LABORATORY.tbLabResultLine WHERE ResultValue < NormalLow OR ResultValue > NormalHigh", 50, 1500},
        {"laboratory results that are not a patient's own admission's",
         "SELECT COUNT(*) FROM LABORATORY.tbLabResult r LEFT JOIN PATIENT_DATA.tbPatient p ON p.IDNum = r.IDNum"
         " WHERE p.HospNum IS NULL OR p.HospNum <> r.HospNum", 0, 0},
        {"a department's requests numbered out of the order they were made",
         "SELECT COUNT(*) FROM STATION.tbNurseLogBook a JOIN STATION.tbNurseLogBook b ON b.RevenueID = a.RevenueID"
         " AND CAST(b.RequestNum AS INTEGER) > CAST(a.RequestNum AS INTEGER) AND b.RequestDate < a.RequestDate"
         " WHERE a.RevenueID IN ('LB', 'XR', 'US', 'CT', 'HS')", 0, 0},
        {"current stays' medicines with some left to administer",
         "SELECT COUNT(*) FROM STATION.tbNurseLogBook l JOIN PATIENT_DATA.tbPatient p ON p.IDNum = l.IDNum"
         " WHERE p.DischDate IS NULL AND l.RevenueID = 'PH' AND l.ProcessDate IS NOT NULL AND l.CancelDate IS NULL"
         " AND l.Quantity > IFNULL((SELECT SUM(a.Quantity) FROM STATION.tbNurseAdministeredMeds a"
         " WHERE a.IDNum = l.IDNum AND a.DrugCode = l.ItemID AND a.RequestNum = l.RequestNum), 0)", 30, 2000},
        {"medicines given more than posted, before posted or after now",
         "SELECT COUNT(*) FROM STATION.tbNurseLogBook l JOIN STATION.tbNurseAdministeredMeds a"
         " ON a.IDNum = l.IDNum AND a.DrugCode = l.ItemID AND a.RequestNum = l.RequestNum AND l.RevenueID = 'PH'"
         " WHERE a.AdministeredDate < l.ProcessDate OR a.AdministeredDate > '2026-12-31 08:00:00.000'"
         " OR l.Quantity < (SELECT SUM(x.Quantity) FROM STATION.tbNurseAdministeredMeds x"
         " WHERE x.IDNum = l.IDNum AND x.DrugCode = l.ItemID AND x.RequestNum = l.RequestNum)", 0, 0},
        {"assessment counters", "SELECT COUNT(*) FROM BILLING.tbAssessmentNum", 1, 1},
        {"doubly taken beds", "SELECT COUNT(*) FROM (SELECT p.RoomID FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom r "
                              "ON r.RoomID = p.RoomID WHERE p.DischDate IS NULL GROUP BY p.RoomID HAVING COUNT(*) > MAX(r.Beds))", 0, 0},
    };
    // EXPECT rather than ASSERT lets the loop go on after a miss, so one run reports every case
    // that is out of bounds.
    for (const auto &c : cases) {
        const qint64 n = t.scalar(QString::fromUtf8(c.sql)).toInteger();
        // Both bounds are inclusive: for the range 55 to 65, a count of 55 or 65 passes and 54 or
        // 66 fails.
        EXPECT_GE(n, c.low) << c.what;
        EXPECT_LE(n, c.high) << c.what;
    }
}

// Every exam and service the demo requests, releases, reads or charges is
// one of its catalogue's (a service: of its section's in the other-revenue
// file), under the catalogue's name and, where priced, at the catalogue's
// rate for the patient's room class.
// The name of a catalogue's exam as the chart's order line writes it into a
// request: its first letter a capital, the rest small, at most 45 letters.
const QString kOrderedName = QStringLiteral("RTRIM(UPPER(SUBSTR(c.Name, 1, 1)) || LOWER(SUBSTR(c.Name, 2, 44)))");

// One query judges all the tables. Each case supplies a SELECT that brings its table into the same
// seven columns, which become Written, and the query counts the written rows that disagree with
// the catalogue.
TEST(DemoData, EveryExamItWritesIsInItsCatalogueUnderItsNameAndRate)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    // The LEFT JOIN keeps a written row whose code the catalogue lacks, and c.Code IS NULL then
    // counts it. A NULL name or amount means the table has none to compare, so that check is
    // skipped. The order line's form of the name, such as Complete blood count for COMPLETE BLOOD
    // COUNT, is accepted only where Ordered is true. An amount must be quantity times the rate of
    // the room class: 3 at a RateB of 150 must be 450. Without a room the CASE gives NULL and the
    // price is not compared. A new SELECT must keep the column order, as Written names its columns
    // by position.
    const QString catalogue = QStringLiteral(
        "WITH Catalogue (RevenueID, Code, Name, RateA, RateB, RateC, RateD, RateE) AS ("
        " SELECT 'LB', LabExamID, LabExam, RateA, RateB, RateC, RateD, RateE FROM BUILD_FILE.tbCoLabExam"
        " UNION ALL SELECT 'XR', XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE FROM BUILD_FILE.tbCoXrayExam"
        " UNION ALL SELECT 'US', UltraExamID, UltraExam, RateA, RateB, RateC, RateD, RateE FROM BUILD_FILE.tbCoUltraExam"
        " UNION ALL SELECT RevenueID, ExamID, Exam, RateA, RateB, RateC, RateD, RateE FROM BUILD_FILE.tbCoDiagnosticExam"
        " UNION ALL SELECT OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE"
        "   FROM BUILD_FILE.tbCoOtherRevenue),"
        " Written (RevenueID, Code, Name, Amount, Quantity, RoomClass, Ordered) AS (%1)"
        " SELECT COUNT(*) FROM Written w LEFT JOIN Catalogue c ON c.RevenueID = w.RevenueID AND c.Code = w.Code"
        " WHERE c.Code IS NULL OR (w.Name IS NOT NULL AND w.Name <> c.Name AND NOT (w.Ordered AND w.Name = %2))"
        "    OR (w.Amount IS NOT NULL AND w.Amount <> w.Quantity * CASE w.RoomClass WHEN 'A' THEN c.RateA"
        "        WHEN 'B' THEN c.RateB WHEN 'C' THEN c.RateC WHEN 'D' THEN c.RateD WHEN 'E' THEN c.RateE END)");
    // What each table holds, as (department, code, name, amount, quantity, room class, whether the
    // chart wrote it); the medicines and supplies are the item master's (below). What the chart
    // requested carries the name as its order line writes it.
    struct Case { const char *what; const char *written; } cases[] = {
        {"log book requests",
         "SELECT l.RevenueID, l.ItemID, l.Description, l.Amount, l.Quantity, r.RoomClassID, 1 FROM STATION.tbNurseLogBook l"
         " JOIN PATIENT_DATA.tbPatient p ON p.IDNum = l.IDNum JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
         " WHERE l.RevenueID NOT IN ('PH', 'CS')"},
        {"released results",
         "SELECT CASE DeptCode WHEN 'UL' THEN 'US' ELSE DeptCode END, ExamID, ExamName, NULL, NULL, NULL, 0"
         " FROM STATION.tbCommMasterFile"},
        {"laboratory requests", "SELECT 'LB', ExamID, Description, NULL, NULL, NULL, 1 FROM LABORATORY.tbLabRequest"},
        {"laboratory results", "SELECT 'LB', ExamID, NULL, NULL, NULL, NULL, 0 FROM LABORATORY.tbLabResult"},
        {"x-ray readings", "SELECT 'XR', ExamID, NULL, NULL, NULL, NULL, 0 FROM RADIOLOGY.tbXRResult"},
        {"ultrasound readings", "SELECT 'US', ItemCode, NULL, NULL, NULL, NULL, 0 FROM RADIOLOGY.tbULResult"},
        {"CT-scan readings", "SELECT 'CT', ExamID, NULL, NULL, NULL, NULL, 0 FROM RADIOLOGY.tbCTResult"},
        {"charges",
         "SELECT c.RevenueID, c.ItemID, c.Description, c.Amount, c.Quantity, r.RoomClassID,"
         "       EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = c.IDNum AND l.ItemID = c.ItemID)"
         "  FROM BILLING.tbBillCharge c"
         " LEFT JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = c.RoomID"
         " WHERE c.RevenueID NOT IN ('PH', 'CS', 'RS', 'RB') AND c.PatientType = 'I'"},
        {"out-patients' charges",
         "SELECT RevenueID, ItemID, Description, NULL, NULL, NULL, 0 FROM BILLING.tbBillCharge"
         " WHERE RevenueID NOT IN ('PH', 'CS', 'RS', 'RB') AND PatientType = 'O'"},
    };
    for (const Case &c : cases) {
        const QString written = QString::fromUtf8(c.written);
        // Proves that the case's SELECT finds rows at all; a filter that matched nothing would
        // make the zero below meaningless.
        EXPECT_GT(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(written)).toInteger(), 0) << c.what;
        // Both texts go in with one call of arg, which fills %1 and %2 in a single pass and does
        // not search the inserted SQL for further markers.
        EXPECT_EQ(t.scalar(catalogue.arg(written, kOrderedName)).toInteger(), 0) << c.what;
    }
}

// A laboratory request carries its exam's section, and is stat or not as
// the catalogue says where the catalogue decides.
TEST(DemoData, ALaboratoryRequestHasItsExamsSectionAndStat)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    // IS NOT treats NULL as a value, so a request without a section is counted when its exam has
    // one; with <> the comparison would be NULL and the row would slip through. Stat is compared
    // only where the catalogue says Y or N; any other value leaves the choice to the request.
    EXPECT_EQ(t.scalar(QStringLiteral(
                           "SELECT COUNT(*) FROM STATION.tbNurseLogBook l JOIN BUILD_FILE.tbCoLabExam e ON e.LabExamID = l.ItemID"
                           " WHERE l.RevenueID = 'LB' AND (l.SectionID IS NOT e.LabSectionID"
                           "    OR (e.Stat IN ('Y', 'N') AND l.IsStat <> e.Stat))"))
                  .toInteger(),
              0);
    // At least one request must be stat because its exam is, so the rule above has been put to use
    // on a real Y.
    EXPECT_GT(t.scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook l JOIN BUILD_FILE.tbCoLabExam e"
                                      " ON e.LabExamID = l.ItemID WHERE e.Stat = 'Y' AND l.IsStat = 'Y'"))
                  .toInteger(),
              0);
}

// A medicine or supply is the same item wherever it is written: one name and
// one price a piece, in the log book as in the charges, and that is the item
// master's name and admission price for an item its department's location
// stocks.
TEST(DemoData, AMedicineOrSupplyHasOneNameAndPriceEverywhere)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    // Log book and charges are stacked into one list with the price worked out per piece: 37.50
    // for 3 gives 12.50. Rounding to two places keeps a division's stray digits from looking like
    // a second price. The column names come from the first SELECT, so the second needs no alias
    // for Price.
    const QString items = QStringLiteral(
        "SELECT RevenueID, ItemID, Description, ROUND(Amount / Quantity, 2) AS Price FROM STATION.tbNurseLogBook"
        " WHERE RevenueID IN ('PH', 'CS')"
        " UNION ALL SELECT RevenueID, ItemID, Description, ROUND(Amount / Quantity, 2) FROM BILLING.tbBillCharge"
        " WHERE RevenueID IN ('PH', 'CS', 'RS')");
    // At least two departments must appear in the list, so the checks below do not rest on one
    // department's items alone.
    EXPECT_GT(t.scalar(QStringLiteral("SELECT COUNT(DISTINCT RevenueID) FROM (%1)").arg(items)).toInteger(), 1);
    // The inner query leaves one row for each item that has several names or prices, and the outer
    // one counts those items. An item at 12.50 in the log book and 12.75 in a charge has two
    // distinct prices and fails. Grouping by department as well keeps equal codes of two
    // departments apart.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM (%1) GROUP BY RevenueID, ItemID"
                                      " HAVING COUNT(DISTINCT Description) > 1 OR COUNT(DISTINCT Price) > 1)")
                           .arg(items))
                  .toInteger(),
              0);
    // The joins walk from the department to its location, from there to the stock row and on to
    // the master. A gap at any step leaves m.ItemID NULL, so an item its department's location
    // does not stock is counted just like one with a wrong name or price.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) w"
                                      " LEFT JOIN BUILD_FILE.tbCoRevenueCode d ON d.RevenueID = w.RevenueID"
                                      " LEFT JOIN INVENTORY.tbInvStock s ON s.LocationID = d.LocationID AND s.ItemID = w.ItemID"
                                      " LEFT JOIN INVENTORY.tbInvMaster m ON m.ItemID = s.ItemID"
                                      " WHERE m.ItemID IS NULL OR m.ItemName <> w.Description"
                                      "    OR ROUND(m.SellingPriceIn, 2) <> w.Price")
                           .arg(items))
                  .toInteger(),
              0);
}

// The item master a pharmacy and a central supply work from: a few hundred
// medicines under generics with classifications, supplies, some of each
// inactive, every item stocked where its department issues it, and prices
// that an admission and an out-patient's cash can both be charged.
TEST(DemoData, TheItemMasterHoldsMedicinesUnderGenericsAndSuppliesAtTheirLocations)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    // The LEFT JOIN cases find orphans: a medicine whose generic is not in the master, or a
    // generic whose classification is missing or has no name. The supplies case uses location 21
    // directly, and the case after it ties that number to the CS department, so the two must
    // change together. For prices, a cost of 8, a cash price of 10 and an admission price of 12
    // pass; a cash price of 13 or a cost of 12 would be counted.
    const struct
    {
        const char *what;
        const char *sql;
        qint64 low, high;
    } cases[] = {
        {"active medicines", "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE ItemType = 'M' AND Status = 'A'", 200, 400},
        {"inactive medicines", "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE ItemType = 'M' AND Status <> 'A'", 3, 20},
        {"active supplies", "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE ItemType = 'S' AND Status = 'A'", 40, 200},
        {"inactive supplies", "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE ItemType = 'S' AND Status <> 'A'", 1, 20},
        {"medicines without a generic of the master",
         "SELECT COUNT(*) FROM INVENTORY.tbInvMaster m LEFT JOIN INVENTORY.tbInvGeneric g ON g.GenericID = m.GenericID"
         " WHERE m.ItemType = 'M' AND g.GenericID IS NULL", 0, 0},
        {"generics without a classification",
         "SELECT COUNT(*) FROM INVENTORY.tbInvGeneric g LEFT JOIN INVENTORY.tbInvClassification c"
         " ON c.ClassificationID = g.ClassificationID WHERE c.ClassificationName IS NULL", 0, 0},
        {"a generic's code that is an item's too",
         "SELECT COUNT(*) FROM INVENTORY.tbInvGeneric g JOIN INVENTORY.tbInvMaster m ON m.ItemID = g.GenericID", 0, 0},
        {"codes longer than the entry windows take", "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE LENGTH(ItemID) > 5",
         0, 0},
        {"medicines the pharmacy does not stock",
         "SELECT COUNT(*) FROM INVENTORY.tbInvMaster m WHERE m.ItemType = 'M' AND NOT EXISTS (SELECT 1 FROM"
         " INVENTORY.tbInvStock s JOIN BUILD_FILE.tbCoRevenueCode d ON d.LocationID = s.LocationID"
         " WHERE d.RevenueID = 'PH' AND s.ItemID = m.ItemID)", 0, 0},
        {"supplies central supply does not stock",
         "SELECT COUNT(*) FROM INVENTORY.tbInvMaster m WHERE m.ItemType = 'S' AND NOT EXISTS (SELECT 1 FROM"
         " INVENTORY.tbInvStock s WHERE s.LocationID = '21' AND s.ItemID = m.ItemID)", 0, 0},
        {"central supply's location, of type C",
         "SELECT COUNT(*) FROM INVENTORY.tbInvLocation l JOIN BUILD_FILE.tbCoRevenueCode d ON d.LocationID = l.LocationID"
         " WHERE d.RevenueID = 'CS' AND l.LocationID = '21' AND l.InventoryType = 'C'", 1, 1},
        {"unpriced items or a cash price above the admission's",
         "SELECT COUNT(*) FROM INVENTORY.tbInvMaster WHERE SellingPriceIn <= 0 OR SellingPriceOut <= 0"
         " OR SellingPriceOut > SellingPriceIn OR UnitCost >= SellingPriceIn", 0, 0},
    };
    for (const auto &c : cases) {
        const qint64 n = t.scalar(QString::fromUtf8(c.sql)).toInteger();
        EXPECT_GE(n, c.low) << c.what;
        EXPECT_LE(n, c.high) << c.what;
    }
}

TEST(DemoData, SignInPasswordsAreStoredOnlyAsSaltedHashes)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    const Recordset rs = t.db().execute(QStringLiteral("SELECT PasswordSalt, PasswordHash FROM PASSWORD.tbpasswordmain WHERE EmployeeID = '2004'"));
    // The braces fill StoredPassword by position, so the query must select the salt first and the
    // hash second, in the order of its members.
    const hospitaldb::StoredPassword stored{rs.field(0).toString(), rs.field(1).toString()};
    EXPECT_TRUE(hospitaldb::verifyPassword(QStringLiteral("demo"), stored));
    // Differs from the right password only in one capital, so a comparison that ignored case would
    // be caught here.
    EXPECT_FALSE(hospitaldb::verifyPassword(QStringLiteral("Demo"), stored));
    EXPECT_FALSE(stored.hash.contains(QStringLiteral("demo")));
    // The comparison is made in SQL and yields 1 or 0. Two employees with the same salt make the
    // distinct count smaller than the row count, and so does a NULL salt, which COUNT(DISTINCT)
    // leaves out.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(DISTINCT PasswordSalt) = COUNT(*) FROM PASSWORD.tbpasswordmain")).toInteger(), 1);
}

TEST(Passwords, FreshSaltsDiffer)
{
    // The same password is hashed twice on purpose: with equal input, only the salt can make the
    // two hashes differ.
    const auto a = hospitaldb::hashPassword(QStringLiteral("secret")), b = hospitaldb::hashPassword(QStringLiteral("secret"));
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(hospitaldb::verifyPassword(QStringLiteral("secret"), b));
    // A default-made StoredPassword, with nothing stored in it, must match no password; otherwise
    // an account without one could be entered.
    EXPECT_FALSE(hospitaldb::verifyPassword(QStringLiteral("secret"), {}));
}

// A nurse believes the demo's patients: each admission's diagnosis fits the
// patient's sex and age, its age is the patient's on the day of admission,
// and every stay is charged to an account.
TEST(DemoData, AdmissionsFitTheirPatientsAndCarryTheirAccounts)
{
    TestDatabase t(TestDatabase::Contents::Demo);
    // Years is the age worked out from the birth date: days between birth and admission over
    // 365.25, cut to a whole number. On a 30th birthday with 7 leap days behind it that is 10957 /
    // 365.25 = 29.998, so 29. This is why the case below lets the stored age differ by one year.
    const QString admissions = QStringLiteral(
        "SELECT p.IDNum, p.AdmittingDiagnosis AS Dx, m.Sex, CAST(p.Age AS INTEGER) AS Age, p.AccountNum,"
        "       CAST((julianday(p.AdmDate) - julianday(m.BirthDate)) / 365.25 AS INTEGER) AS Years"
        "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum");
    // Each entry is a condition that describes a wrong admission, written with the names Dx, Age
    // and Years that the query above gives its columns. The age limits themselves are allowed: a
    // pregnancy at 18 or 42 is accepted, at 17 or 43 it is counted.
    const struct
    {
        const char *what, *wrong;
    } cases[] = {
        {"a man or a girl in labor", "Dx LIKE '%PREGNANCY%' AND (Sex <> 'F' OR Years < 18 OR Years > 42)"},
        {"a stroke or heart failure in the young", "(Dx LIKE 'CEREBROVASCULAR%' AND Years < 50) OR (Dx LIKE 'CONGESTIVE%' AND Years < 45)"},
        {"hypertension, diabetes or kidney failure in a child",
         "(Dx LIKE 'HYPERTENSIVE%' AND Years < 35) OR (Dx LIKE 'TYPE 2 DIABETES%' AND Years < 30) OR (Dx LIKE 'CHRONIC KIDNEY%' AND Years < 25)"},
        {"an age that is not the patient's", "ABS(Age - Years) > 1"},
        {"a stay without its account", "AccountNum IS NULL OR TRIM(AccountNum) = ''"},
    };
    // ASSERT ends the test here when there are 600 admissions or fewer, since finding no wrong
    // ones among a handful would say little.
    ASSERT_GT(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(admissions)).toInteger(), 600);
    // The admissions query is wrapped as a subquery because SQL evaluates WHERE before the select
    // list; the conditions can use its column names only from outside.
    for (const auto &c : cases)
        EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) WHERE %2").arg(admissions, QString::fromUtf8(c.wrong)))
                      .toInteger(),
                  0)
            << c.what;
    // Keeps the pregnancy rule from being met by a demo that has no such admissions.
    EXPECT_GT(t.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) WHERE Dx LIKE '%PREGNANCY%'").arg(admissions)).toInteger(), 0)
        << "the unit still admits mothers";
}
