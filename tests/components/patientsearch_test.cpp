// The patient-search stand-in's look-ups, on the smallest set of rows each
// needs; and what the confinement-results service answers for kinds and
// stays it does not know.
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/confinementresults.h"
#include "components/patientsearch.h"
#include "platform/values/datetimes.h"
#include "support/db/testdatabase.h"
#include "support/forms/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

class PatientSearch : public ::testing::Test
{
protected:
    PatientSearch()
    {
        search.InitConnection(db.db(), QStringLiteral("APPSERVER01"));
        db.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
                  {{"RoomID", Value("305")}, {"RoomClassID", Value("B")}, {"RoomRate", Value(3200.5)}, {"StationID", Value("ZTK")}});
        db.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                  {{"HospNum", Value("0100010")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")},
                   {"MiddleName", Value("REYES")}, {"AccountNum", Value("HMO-001")}, {"Company", Value("MEDICARD HEALTH PLAN")}});
        db.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                  {{"HospNum", Value("0100020")}, {"LastName", Value("REYES")}, {"FirstName", Value("ANA")}});
    }

    void admit(const char *idNum, const char *hospNum, const Value &account = Value(), const Value &company = Value(),
               const Value &discharged = Value())
    {
        db.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                  {{"IDNum", Value(idNum)}, {"HospNum", Value(hospNum)}, {"AdmDate", Value(makeDateTime(2026, 12, 28, 14, 5))},
                   {"DischDate", discharged}, {"RoomID", Value("305")}, {"AccountNum", account}, {"Company", company}});
    }

    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    Quorvant::clsPatientSearch search{factory, QString()};
};

TEST_F(PatientSearch, AnAdmissionComesWithItsRoomAndTheAccountItIsChargedTo)
{
    admit("260400", "0100010");                                               // the patient's standing account
    admit("260401", "0100010", Value("CO-010"), Value("SAN ISIDRO RURAL BANK")); // the stay's own
    admit("260402", "0100020", Value(" "), Value(), Value(makeDateTime(2026, 12, 30, 9, 0)));
    const struct
    {
        const char *idNum, *account, *company;
        bool discharged;
    } cases[] = {
        {"260400", "HMO-001", "MEDICARD HEALTH PLAN", false},
        {" 260401 ", "CO-010", "SAN ISIDRO RURAL BANK", false},
        {"260402", "", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idNum);
        ASSERT_TRUE(search.ValidateAdmission(QString::fromUtf8(c.idNum)));
        const Quorvant::AdmissionRecord &a = search.Admission;
        EXPECT_EQ(a.IDNum, QString::fromUtf8(c.idNum).trimmed());
        EXPECT_EQ(a.Room.RoomID, QStringLiteral("305"));
        EXPECT_EQ(a.Room.toString(), QStringLiteral("305"));
        EXPECT_EQ(a.Room.RoomClassID, QStringLiteral("B"));
        EXPECT_EQ(a.Room.RoomRate, 3200.5);
        EXPECT_EQ(a.Room.StationID, QStringLiteral("ZTK"));
        EXPECT_EQ(a.AdmissionDate, makeDateTime(2026, 12, 28, 14, 5));
        EXPECT_EQ(a.DischargeDate.isValid(), c.discharged);
        EXPECT_EQ(a.Account.AccountNumber, QString::fromUtf8(c.account));
        EXPECT_EQ(a.Account.Company, QString::fromUtf8(c.company));
    }
}

TEST_F(PatientSearch, ALookUpThatFindsNothingLeavesNoEarlierPatientBehind)
{
    admit("260400", "0100010");
    db.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
              {{"IDNum", Value("880001B")}, {"HospNum", Value("0100020")}, {"AdmDate", Value(makeDateTime(2026, 12, 31, 7, 45))}});

    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("0100010 ")));
    EXPECT_EQ(search.PatientMaster.Lastname, QStringLiteral("SANTOS"));
    EXPECT_EQ(search.PatientMaster.Account.AccountNumber, QStringLiteral("HMO-001"));
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("0999999")));
    EXPECT_EQ(search.PatientMaster.Lastname, QString());
    EXPECT_EQ(search.PatientMaster.Account.AccountNumber, QString());

    ASSERT_TRUE(search.ValidateAdmission(QStringLiteral("260400")));
    EXPECT_FALSE(search.ValidateAdmission(QStringLiteral("260499")));
    EXPECT_EQ(search.Admission.IDNum, QString());
    EXPECT_EQ(search.Admission.Room.RoomID, QString());
    EXPECT_FALSE(search.Admission.AdmissionDate.isValid());

    Quorvant::OutPatient &visit = search.PatientClass.clsOutPatient;
    ASSERT_TRUE(visit.OpenOutPatient(QStringLiteral("880001B"), QStringLiteral("0100020")));
    EXPECT_EQ(visit.AdmissionDate, makeDateTime(2026, 12, 31, 7, 45));
    EXPECT_FALSE(visit.DischargeDate.isValid());
    EXPECT_FALSE(visit.OpenOutPatient(QStringLiteral("880001B"), QStringLiteral("0100010"))) << "another patient's visit";
    EXPECT_EQ(visit.IDNum, QString());
    EXPECT_FALSE(visit.AdmissionDate.isValid());
}

TEST_F(PatientSearch, AStayComesWithItsPatientDoctorsAndHistory)
{
    db.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {{"CivilStatusID", "M"}, {"Description", "MARRIED"}});
    db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
              {{"DoctorID", "1001"}, {"LastName", "REYES"}, {"FirstName", "ANA"}, {"MiddleName", "LIM"}});
    db.insert(QStringLiteral("BUILD_FILE.tbCoHowAdmitted"), {{"HowAdmittedID", "1"}, {"Description", "WALK-IN"}});
    db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET Sex = 'F', CivilStatusID = 'M', BirthDate = ? "
                              "WHERE HospNum = '0100010'"),
               {Value(makeDateTime(1980, 12, 31))});
    db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET BirthDate = ? WHERE HospNum = '0100020'"),
               {Value(makeDateTime(2026, 6, 20))});
    db.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
              {{"IDNum", "250001"}, {"HospNum", "0100010"}, {"AdmDate", makeDateTime(2025, 6, 1, 9, 30)},
               {"Age", "44"}, {"AttendingDr1", "1001"}, {"AdmittingDiagnosis", "PNEUMONIA"},
               {"ChiefComplaint", "COUGH"}, {"FinalDiagnosis", "PNEUMONIA, RESOLVED"}, {"Procedures", "THORACENTESIS"}});
    db.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
              {{"IDNum", "880001B"}, {"HospNum", "0100020"}, {"AdmDate", makeDateTime(2026, 12, 31, 7, 45)},
               {"Doctor1", "1001"}, {"ChiefComplaint", "FEVER"}, {"HowAdmittedID", "1"},
               {"Diagnosis1", "ACUTE VIRAL SYNDROME"}});

    ASSERT_TRUE(search.ValidateAdmission(QStringLiteral("250001")));
    const Quorvant::AdmissionRecord &a = search.Admission;
    EXPECT_EQ(a.Patient.Lastname, QStringLiteral("SANTOS"));
    EXPECT_EQ(a.Patient.Sex, QStringLiteral("F"));
    EXPECT_EQ(a.Patient.CivilStatus.Description, QStringLiteral("MARRIED"));
    EXPECT_EQ(a.Patient.BirthDate, makeDateTime(1980, 12, 31));
    EXPECT_EQ(a.Patient.Age, QStringLiteral("46")); // on the server's today, 12/31/2026
    EXPECT_EQ(a.Age, QStringLiteral("44"));         // as recorded at admission
    EXPECT_EQ(a.AttendingDoctor1.code, QStringLiteral("1001"));
    EXPECT_EQ(a.AttendingDoctor1.CompleteName, QStringLiteral("REYES, ANA L."));
    EXPECT_EQ(a.AdmittingDoctor.CompleteName, QString());
    EXPECT_EQ(a.History.FinalDiagnosis, QStringLiteral("PNEUMONIA, RESOLVED"));
    EXPECT_EQ(a.History.Procedures, QStringLiteral("THORACENTESIS"));

    Quorvant::OutPatient &visit = search.PatientClass.clsOutPatient;
    ASSERT_TRUE(visit.OpenOutPatient(QStringLiteral("880001B"), QStringLiteral("0100020")));
    EXPECT_EQ(visit.Patient.FirstName, QStringLiteral("ANA"));
    EXPECT_EQ(visit.Patient.Age, QStringLiteral("6 mos.")); // a baby's age in months
    EXPECT_EQ(visit.Doctor1.CompleteName, QStringLiteral("REYES, ANA L."));
    EXPECT_EQ(visit.OPDHistory.HowAdmitted.Description, QStringLiteral("WALK-IN"));
    EXPECT_EQ(visit.OPDHistory.Diagnosis1.Description, QStringLiteral("ACUTE VIRAL SYNDROME"));
    EXPECT_TRUE(visit.Patient.LoadPatient(QStringLiteral("0100010")));
    EXPECT_EQ(visit.Patient.Lastname, QStringLiteral("SANTOS"));
    EXPECT_FALSE(visit.Patient.LoadPatient(QStringLiteral("0999999")));
    EXPECT_EQ(visit.Patient.Lastname, QString());
    EXPECT_FALSE(visit.OpenOutPatient(QStringLiteral("880001B"), QStringLiteral("0100010")));
    EXPECT_EQ(visit.Doctor1.CompleteName, QString());
    EXPECT_EQ(visit.OPDHistory.ChiefComplaint, QString());
}

TEST_F(PatientSearch, ARoomIsFoundAsTheRoomFileWritesItAndAnUnknownOneLeavesNoEarlierRoom)
{
    db.insert(QStringLiteral("BUILD_FILE.tbCoStation"), {{"StationID", "ZTK"}, {"Description", "Lumeric Unit"}});
    db.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
              {{"RoomID", "ICU-2"}, {"RoomClassID", "A"}, {"RoomRate", 5500.0}, {"StationID", "ICU"}});
    const struct
    {
        const char *typed;
        const char *room, *station;
        double rate;
    } cases[] = {
        {"305", "305", "Lumeric Unit", 3200.5},
        {" icu-2 ", "ICU-2", "", 5500.0}, // a station the code file does not name
        {"999", nullptr, nullptr, 0},
        {"", nullptr, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(search.ValidateRoom(QStringLiteral("305"))); // an earlier room to leave behind
        EXPECT_EQ(search.ValidateRoom(QString::fromLatin1(c.typed)), c.room != nullptr);
        EXPECT_EQ(search.Room.RoomID, c.room ? QString::fromLatin1(c.room) : QString());
        EXPECT_EQ(search.Room.Station.Description, c.station ? QString::fromLatin1(c.station) : QString());
        EXPECT_EQ(search.Room.RoomRate, c.rate);
    }
}

TEST_F(PatientSearch, TheResultsServiceRefusesAnUnknownKindAndFindsNothingForAnUnknownStay)
{
    Ostrelia_activity::clsConfinementResults service(factory, QStringLiteral("APPSERVER01"));
    EXPECT_THROW(service.GetConfinementResults(db.db(), QStringLiteral("260400"), QStringLiteral("9")), ComponentError);
    for (const char *kind : {"1", "2", "3", "4"})
        EXPECT_TRUE(service.GetConfinementResults(db.db(), QStringLiteral("999999"), QString::fromLatin1(kind)).isEmpty())
            << kind;
}

} // namespace
