#include "hospitaldb/passwords.h"
#include "platform/data/databaseerror.h"
#include "support/db/testdatabase.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(HospitalDatabases, EveryDatabaseIsAttachedUnderItsName)
{
    TestDatabase t;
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
    QFile::remove(SqliteConnection::fileOf(t.folder(), QStringLiteral("SCHEDULE")));
    try {
        hospitaldb::open(t.folder());
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot open the database SCHEDULE"))) << e.description().toStdString();
    }
}

TEST(HospitalDatabases, CreateRefusesAFolderThatHoldsDatabases)
{
    TestDatabase t;
    EXPECT_THROW(hospitaldb::create(t.folder()), DatabaseError);
}

TEST(DemoData, LooksLikeAUnitOnAWorkingDay)
{
    TestDatabase t(TestDatabase::Contents::Demo);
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
        {"doubly taken beds", "SELECT COUNT(*) FROM (SELECT p.RoomID FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom r "
                              "ON r.RoomID = p.RoomID WHERE p.DischDate IS NULL GROUP BY p.RoomID HAVING COUNT(*) > MAX(r.Beds))", 0, 0},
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
    const hospitaldb::StoredPassword stored{rs.field(0).toString(), rs.field(1).toString()};
    EXPECT_TRUE(hospitaldb::verifyPassword(QStringLiteral("demo"), stored));
    EXPECT_FALSE(hospitaldb::verifyPassword(QStringLiteral("Demo"), stored));
    EXPECT_FALSE(stored.hash.contains(QStringLiteral("demo")));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(DISTINCT PasswordSalt) = COUNT(*) FROM PASSWORD.tbpasswordmain")).toInteger(), 1);
}

TEST(Passwords, FreshSaltsDiffer)
{
    const auto a = hospitaldb::hashPassword(QStringLiteral("secret")), b = hospitaldb::hashPassword(QStringLiteral("secret"));
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(hospitaldb::verifyPassword(QStringLiteral("secret"), b));
    EXPECT_FALSE(hospitaldb::verifyPassword(QStringLiteral("secret"), {}));
}
