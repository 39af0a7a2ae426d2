// The result service stand-in: an admission's released results of each
// kind, by the fields the result tabs read, latest first, on the
// connection it is handed.
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/results.h"
#include "support/db/testdatabase.h"
#include "support/forms/scripteddialogs.h"

#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

class ResultService : public ::testing::Test
{
protected:
    ResultService()
    {
        db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1201")}, {"LastName", Value("VILLANUEVA")},
                                                            {"FirstName", Value("RAMON")}, {"MiddleName", Value("ESTRADA")}});
        db.insert(QStringLiteral("BUILD_FILE.tbCoLabSection"), {{"LabSectionID", Value("H")}, {"LabSection", Value("HEMATOLOGY")}});
        db.insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                  {{"LabExamID", Value("CBC")}, {"LabExam", Value("COMPLETE BLOOD COUNT")}, {"LabSectionID", Value("H")}});
    }

    void release(const char *request, const char *dept, const char *idNum, const char *exam, const char *name,
                 const QDateTime &verified)
    {
        db.insert(QStringLiteral("STATION.tbCommMasterFile"),
                  {{"RequestNum", Value(request)}, {"DeptCode", Value(dept)}, {"StationID", Value("ZTK")},
                   {"HospNum", Value("0100001")}, {"IDNum", Value(idNum)}, {"CSNumber", Value(QStringLiteral("CS-%1").arg(QString::fromLatin1(request)))},
                   {"ExamID", Value(exam)}, {"ExamName", Value(name)}, {"VerifiedDate", Value(verified)}});
    }

    void read(const char *table, const char *request, const QDateTime &done, const QDateTime &resulted, const char *reading)
    {
        db.insert(QStringLiteral("RADIOLOGY.%1").arg(QLatin1StringView(table)),
                  {{"RequestNum", Value(request)}, {"IDNum", Value("260400")}, {"TransDate", Value(done)},
                   {"ResultDate", Value(resulted)}, {"Interpretation", Value(reading)}, {"RadCode", Value("1201")}});
    }

    Recordset results(const QString &admission, const char *kind)
    {
        return service.GetResults(db.db(), admission, QString::fromLatin1(kind));
    }

    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    Ostrelia_activity::clsResults service{factory, QStringLiteral("APPSERVER01")};
};

const QStringList kRadiologyFields = {"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME",
                                      "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"};

TEST_F(ResultService, ListsEachRadiologyDepartmentsResultsLatestFirstWithTheirReaders)
{
    struct Case
    {
        const char *kind, *dept, *table, *older, *newer;
    } cases[] = {{"1", "XR", "tbXRResult", "XR-1", "XR-2"},
                 {"2", "UL", "tbULResult", "UL-1", "UL-2"},
                 {"3", "CT", "tbCTResult", "CT-1", "CT-2"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        release(c.older, c.dept, "260400", "E1", "FIRST EXAM", makeDateTime(2026, 12, 29, 9));
        release(c.newer, c.dept, "260400", "E2", "SECOND EXAM", makeDateTime(2026, 12, 30, 9));
        release("OTHER", c.dept, "260401", "E1", "ANOTHER PATIENTS", makeDateTime(2026, 12, 30, 10));
        read(c.table, c.older, makeDateTime(2026, 12, 29, 7), makeDateTime(2026, 12, 29, 8, 30), "NORMAL.");

        const Recordset rs = results(QStringLiteral("260400"), c.kind);
        EXPECT_EQ(rs.fieldNames(), kRadiologyFields);
        ASSERT_EQ(rs.recordCount(), 2);
        // A released result still without its reading: no reader, no reading,
        // the verification as its result date.
        EXPECT_EQ(rs.value(0, 0), Value(c.newer));
        EXPECT_EQ(rs.value(0, 1), Value("SECOND EXAM"));
        EXPECT_TRUE(rs.value(0, 2).isNull());
        EXPECT_EQ(rs.value(0, 3).toDateTime(), makeDateTime(2026, 12, 30, 9));
        for (int field : {4, 5, 6, 7})
            EXPECT_TRUE(rs.value(0, field).isNull()) << field;
        EXPECT_EQ(rs.value(1, 0), Value(c.older));
        EXPECT_EQ(rs.value(1, 2).toDateTime(), makeDateTime(2026, 12, 29, 7));
        EXPECT_EQ(rs.value(1, 3).toDateTime(), makeDateTime(2026, 12, 29, 8, 30));
        EXPECT_EQ(rs.value(1, 4), Value("VILLANUEVA"));
        EXPECT_EQ(rs.value(1, 5), Value("RAMON"));
        EXPECT_EQ(rs.value(1, 6), Value("ESTRADA"));
        EXPECT_EQ(rs.value(1, 7), Value("NORMAL."));
        db.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile"));
    }
}

TEST_F(ResultService, ListsLaboratoryResultsWithTheirSectionAndChargeSlip)
{
    release("LB-1", "LB", "260400", "CBC", "CBC", makeDateTime(2026, 12, 30, 9));
    release("LB-2", "LB", "260400", "XYZ", "AN EXAM OUTSIDE THE CATALOGUE", makeDateTime(2026, 12, 30, 11));
    release("XR-1", "XR", "260400", "CXPA", "CHEST PA", makeDateTime(2026, 12, 30, 12));

    const Recordset rs = results(QStringLiteral("260400"), "4");
    EXPECT_EQ(rs.fieldNames(), (QStringList{"REQUESTNUM", "Resultdate", "LabExamID", "LabExam", "SectionName", "Reference"}));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(0, 0), Value("LB-2"));
    EXPECT_EQ(rs.value(0, 3), Value("AN EXAM OUTSIDE THE CATALOGUE"));
    EXPECT_TRUE(rs.value(0, 4).isNull());
    EXPECT_EQ(rs.value(1, 1).toDateTime(), makeDateTime(2026, 12, 30, 9));
    EXPECT_EQ(rs.value(1, 2), Value("CBC"));
    EXPECT_EQ(rs.value(1, 3), Value("COMPLETE BLOOD COUNT"));
    EXPECT_EQ(rs.value(1, 4), Value("HEMATOLOGY"));
    EXPECT_EQ(rs.value(1, 5), Value("CS-LB-1"));
}

TEST_F(ResultService, FindsTheAdmissionAsTheChartShowsItWithBlanks)
{
    release("XR-1", "XR", "260400", "CXPA", "CHEST PA", makeDateTime(2026, 12, 30, 12));
    EXPECT_EQ(results(QStringLiteral(" 260400  "), "1").recordCount(), 1);
    EXPECT_EQ(results(QStringLiteral("260401"), "1").recordCount(), 0);
}

TEST_F(ResultService, RefusesKindsItDoesNotServeAndServesNoMoreOnceTerminated)
{
    for (const char *kind : {"0", "5", "01", " 1", "1 ", "", "XR"}) {
        SCOPED_TRACE(kind);
        EXPECT_THROW(results(QStringLiteral("260400"), kind), ComponentError);
    }
    db.db().faults().failAt(1);
    EXPECT_THROW(results(QStringLiteral("260400"), "1"), DatabaseError);
    service.Class_Terminate();
    EXPECT_THROW(results(QStringLiteral("260400"), "1"), ComponentError);
}

} // namespace
