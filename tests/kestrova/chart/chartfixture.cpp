/*
 * Fills an empty test database with one in-patient, one out-patient and the code rows their
 * columns point at, then opens the chart on either of them. The constructor lays down the
 * baseline, the setters change single columns or add rows, and open() makes a patient the current
 * one and returns the chart. A row has to be changed before open() to show in the first header
 * load; a later change needs another tick of the chart's timer. Everything works on the one
 * workstation and database held in m_t.
 */
#include "chartfixture.h"

#include "kestrova/wiring.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"

using values::makeDateTime;

ChartFixture::ChartFixture()
    : m_t(TestDatabase::Contents::Empty, QStringLiteral("3001"))
{
    wireSubsystems(m_t.ws());
    TestDatabase &d = m_t.database();
    d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
             {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value("214 Rizal Avenue, San Isidro City")}});
    // These are the two codes the patient rows use: BAUTISTA's M reads MARRIED, GARCIA's S reads
    // SINGLE.
    for (const auto &[id, text] : {std::pair{"M", "MARRIED"}, std::pair{"S", "SINGLE"}})
        d.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {{"CivilStatusID", Value(id)}, {"Description", Value(text)}});
    // Code 2 goes in before code 1, so a lookup that merely took the first row would show
    // WHEELCHAIR for GARCIA, whose code is 1.
    d.insert(QStringLiteral("BUILD_FILE.tbCoHowAdmitted"), {{"HowAdmittedID", Value("2")}, {"Description", Value("WHEELCHAIR")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoHowAdmitted"), {{"HowAdmittedID", Value("1")}, {"Description", Value("WALK-IN")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoStation"), {{"StationID", Value("ZTK")}, {"Description", Value("Lumeric Unit")}});
    // The in-patient's shared class, rate and station come through this room; the rate is stored
    // as the number 3200.0 and expected as the text "3200".
    d.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
             {{"RoomID", Value("301")}, {"RoomClassID", Value("B")}, {"RoomRate", Value(3200.0)}, {"StationID", Value("ZTK")}});
    // The third doctor's empty middle name covers the form without an initial: "REYES, ANTONIO"
    // beside "DELA CRUZ, JOSE M.".
    const char *const doctors[][4] = {
        {"1001", "DELA CRUZ", "JOSE", "MARIANO"}, {"1002", "SANTOS", "MARIA", "LUISA"}, {"1003", "REYES", "ANTONIO", ""}};
    for (const auto &doc : doctors)
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value(doc[0])}, {"LastName", Value(doc[1])},
                                                           {"FirstName", Value(doc[2])}, {"MiddleName", Value(doc[3])}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoDiet"), {{"DietID", Value("SD")}, {"Diet", Value("SOFT DIET")}});
    // No baseline row refers to this package; a test that needs it sets PackageID itself.
    d.insert(QStringLiteral("BUILD_FILE.tbCoADmPackage"), {{"PackageID", Value("P01")}, {"Package", Value("NORMAL DELIVERY PACKAGE")}});

    // The blanks after BAUTISTA and CARMELITA matter: the header is expected to drop them and show
    // "BAUTISTA ,CARMELITA LOPEZ". HMO-001 differs from the admission's ADM-77, so a test can tell
    // which account number won.
    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value(kInHospNum)}, {"LastName", Value("BAUTISTA  ")}, {"FirstName", Value("CARMELITA ")},
              {"MiddleName", Value("LOPEZ")}, {"Sex", Value("F")}, {"BirthDate", Value(makeDateTime(1980, 3, 15))},
              {"CivilStatusID", Value("M")}, {"BloodType", Value("O+")}, {"Street", Value("12 RIZAL ST.")},
              {"Barangay", Value("BRGY. SAN ROQUE")}, {"City", Value("SAN ISIDRO CITY")}, {"Province", Value("NUEVA ESPERANZA")},
              {"AccountNum", Value("HMO-001")}, {"Company", Value("MEDICARD HEALTH PLAN")}});
    // The three doctor columns hold three different codes, so a swapped box shows up as a wrong
    // name. There is no DischDate, which leaves the patient still admitted until a test sets one.
    d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
             {{"IDNum", Value(kInIdNum)}, {"HospNum", Value(kInHospNum)}, {"AdmDate", Value(makeDateTime(2026, 12, 28, 14, 35))},
              {"RoomID", Value("301")}, {"Age", Value("46")}, {"AdmType", Value("REGULAR")},
              {"Membership", Value("PHILHEALTH MEMBER")}, {"HowAdmittedID", Value("2")}, {"AdmittingDr", Value("1003")},
              {"AttendingDr1", Value("1001")}, {"AttendingDr2", Value("1002")},
              {"AdmittingDiagnosis", Value("COMMUNITY ACQUIRED PNEUMONIA")}, {"ChiefComplaint", Value("COUGH AND FEVER")},
              {"AdmittingImpression", Value("PNEUMONIA, MODERATE RISK")}, {"AccountNum", Value("ADM-77")},
              {"OkeyLab", Value(true)}, {"OkeyXray", Value(true)}, {"OkeyUltra", Value(true)}, {"OkeyCS", Value(true)},
              {"OkeyPH", Value(true)}, {"OkeyPT", Value(true)}, {"OkeyCT", Value(true)}, {"OkeyRTS", Value(true)},
              {"OkeyAU", Value(true)}, {"OkeyNU", Value(true)}, {"OkeyHS", Value(true)}});
    d.insert(QStringLiteral("PATIENT_DATA.tbPatient2"), {{"IDNum", Value(kInIdNum)}, {"DietID", Value("SD")},
                                                        {"OkeyZTK", Value(1)}, {"PatientsMed", Value(0)}});

    // The middle name is an empty string, not null, and the row has no street, barangay, province
    // or account number.
    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value(kOutHospNum)}, {"LastName", Value("GARCIA")}, {"FirstName", Value("ROMEO")},
              {"MiddleName", Value("")}, {"Sex", Value("M")}, {"BirthDate", Value(makeDateTime(1990, 1, 5))},
              {"CivilStatusID", Value("S")}, {"BloodType", Value("A+")}, {"City", Value("MALIGAYA")}});
    d.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
             {{"IDNum", Value(kOutIdNum)}, {"HospNum", Value(kOutHospNum)}, {"AdmDate", Value(makeDateTime(2026, 12, 31, 7, 40))},
              {"DeptCode", Value("ZTK")}, {"Doctor1", Value("1001")}, {"Doctor2", Value("1002")}, {"Doctor3", Value("1003")},
              {"ChiefComplaint", Value("WOUND DRESSING")}, {"HowAdmittedID", Value("1")}, {"RateType", Value("B")}});

    // The unit has the same code as the station of room 301 and the department of GARCIA's
    // registration, so both patients belong to it.
    m_t.ws().UnitIdentity = {QStringLiteral("ZTK"), QStringLiteral("Lumeric Unit")};
    m_t.ws().Read_HospitalSettings();
}

void ChartFixture::setRights(const QString &rights)
{
    // Deleting first makes a second call replace the rights instead of adding another row. The
    // number has to match the employee the constructor signs in.
    db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = '3001'"));
    database().insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value("3001")}, {"EmployeeRights", Value(rights)}});
}

void ChartFixture::update(const char *table, const char *column, const Value &value, const char *idNum)
{
    // Table and column names can't be bound as SQL parameters, so they are put into the text and
    // have to be plain names written in the test; the value and the number are bound. When no row
    // has that IDNum, the statement changes nothing and reports no error.
    db().execute(QStringLiteral("UPDATE PATIENT_DATA.%1 SET %2 = ? WHERE IDNum = ?").arg(QLatin1StringView(table), QLatin1StringView(column)),
                 {value, Value(idNum)});
}

// These three are tied to the fixture's own two patients; a row under another number has to be
// changed through db().
void ChartFixture::setAdmission(const char *column, const Value &value) { update("tbPatient", column, value, kInIdNum); }
void ChartFixture::setNursing(const char *column, const Value &value) { update("tbPatient2", column, value, kInIdNum); }
void ChartFixture::setRegistration(const char *column, const Value &value) { update("tbOutPatient", column, value, kOutIdNum); }

void ChartFixture::clearDepartment(const char *idNum, const char *department, const Value &clearDate)
{
    // Each call inserts a row and leaves earlier ones for the same department as they are.
    database().insert(QStringLiteral("STATION.tbNurseDeptClearance"),
                      {{"IDNum", Value(idNum)}, {"DeptCode", Value(department)}, {"ClearDate", clearDate}});
}

frmFinal &ChartFixture::open(const char *hospNum, const char *idNum, bool inPatient, int tab, bool loadHeader)
{
    Workstation &w = ws();
    // The selection is in place before the chart is opened, and the type has to agree with the
    // number: "I" for a row of tbPatient, "O" for one of tbOutPatient.
    w.SelectedPatient.SelectedHospNum = QString::fromLatin1(hospNum);
    w.SelectedPatient.SelectedIDNum = QString::fromLatin1(idNum);
    w.SelectedPatient.PatientType = inPatient ? QStringLiteral("I") : QStringLiteral("O");
    // The list holds pointers so that the loop sets the workstation's own flags; a list of plain
    // bools would only change copies.
    for (bool *flag : {&w.ChartReloadFlags.ReloadXray, &w.ChartReloadFlags.ReloadUltrasound, &w.ChartReloadFlags.ReloadCTScan,
                       &w.ChartReloadFlags.ReloadLaboratory, &w.ChartReloadFlags.ReloadHeartStation,
                       &w.ChartReloadFlags.ReloadRehabMedicine, &w.ChartReloadFlags.ReloadNuclear,
                       &w.ChartReloadFlags.ReloadPulmonary, &w.ChartReloadFlags.ReloadNeurology,
                       &w.ChartReloadFlags.ReloadClinicalSummary})
        *flag = true;
    frmFinal &chart = frmFinal::Open_Chart(w, QString::fromLatin1(hospNum), QString::fromLatin1(idNum), tab);
    // Ticking by hand fills the header before open() returns, with no wait for the timer. Without
    // it a test sees the chart as it stands before the load.
    if (loadHeader)
        chart.Timer1->tick();
    return chart;
}
