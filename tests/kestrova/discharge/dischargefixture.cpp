#include "dischargefixture.h"

#include "platform/values/datetimes.h"

namespace dischargetest {

using values::makeDateTime;

DischargeFixture::DischargeFixture()
    : m_t(TestDatabase::Contents::Empty, QStringLiteral("2001"))
{
    TestDatabase &d = m_t.database();
    d.clock().setFixed(kNow);
    d.insert(QStringLiteral("BUILD_FILE.tbCoStation"), {{"StationID", Value("ZTK")}, {"Description", Value("Lumeric Unit")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoStation"), {{"StationID", Value("4W")}, {"Description", Value("Fourth Floor West")}});
    // Two rooms of the unit allow a move within it, 301 to 305; 412A lies in the other station and
    // carries a letter, for checks of the station's name and of typing in capitals.
    const struct
    {
        const char *room, *roomClass, *station;
        double rate;
    } rooms[] = {{"301", "B", "ZTK", 3200.0}, {"305", "C", "ZTK", 2500.5}, {"412A", "A", "4W", 4800.0}};
    for (const auto &r : rooms)
        d.insert(QStringLiteral("BUILD_FILE.tbCoRoom"), {{"RoomID", Value(r.room)}, {"RoomClassID", Value(r.roomClass)},
                                                          {"RoomRate", Value(r.rate)}, {"StationID", Value(r.station)}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
             {{"DoctorID", Value("1001")}, {"LastName", Value("DELA CRUZ")}, {"FirstName", Value("JOSE")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
             {{"DoctorID", Value("1002")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")}});
    d.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
             {{"EmployeeID", Value("2004")}, {"LastName", Value("VILLANUEVA")}, {"FirstName", Value("ROSARIO")},
              {"MiddleName", Value("BAUTISTA")}, {"OriginalDepartment", Value("ZTK")}});

    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value("0100500")}, {"LastName", Value("AQUINO")}, {"FirstName", Value("TERESA")},
              {"MiddleName", Value("MAGSAYSAY")}, {"Sex", Value("F")}});
    d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
             {{"IDNum", Value(kInIdNum)}, {"HospNum", Value("0100500")}, {"AdmDate", Value(kAdmitted)},
              {"RoomID", Value("301")}, {"AttendingDr1", Value("1001")}, {"AdmittingDiagnosis", Value("DENGUE FEVER")},
              {"FinalDiagnosis", Value("DENGUE FEVER WITHOUT WARNING SIGNS")}, {"Procedures", Value("BLOOD TRANSFUSION")}});
    d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
             {{"HospNum", Value("0100510")}, {"LastName", Value("LIM")}, {"FirstName", Value("BENITO")},
              {"MiddleName", Value("GO")}, {"Sex", Value("M")}});
    // An out-patient's visit goes into its own table, with a department and no room, so queries on
    // tbPatient meet the in-patient's row alone.
    d.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
             {{"IDNum", Value(kOutIdNum)}, {"HospNum", Value("0100510")}, {"AdmDate", Value(kVisit)},
              {"DeptCode", Value("ZTK")}, {"Doctor1", Value("1002")}});

    Workstation &w = ws();
    w.UnitIdentity = {QStringLiteral("ZTK"), QStringLiteral("Lumeric Unit")};
    // These agree with what the chart member starts with; change both together, or a window would
    // see two different patients.
    w.SelectedPatient.SelectedHospNum = QStringLiteral("0100500");
    w.SelectedPatient.SelectedIDNum = QString::fromLatin1(kInIdNum);
    w.SelectedPatient.PatientType = QStringLiteral("I");
    w.ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1001");
    w.Get_ServerDate();
    setRights(QStringLiteral("|4|5|6"));
    db().faults().setRecording(true);
}

// Deletes before inserting, so head nurse 2001 has one row of rights however often this is called.
// Each right is a number after a bar: |4 lets discharge and |5 lets transfer. Call it before
// opening a window, whose tabs follow the rights.
void DischargeFixture::setRights(const QString &rights)
{
    db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = '2001'"));
    database().insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value("2001")}, {"EmployeeRights", Value(rights)}});
}

// Of the workstation's selected patient just the type changes, to O; the selected numbers and the
// attending doctor's code keep the in-patient's values.
void DischargeFixture::showOutPatient()
{
    chart.id = QString::fromLatin1(kOutIdNum);
    chart.pno = QStringLiteral("0100510");
    chart.name = QStringLiteral("LIM ,BENITO GO");
    chart.roomBox = QStringLiteral("OPD");
    chart.inPatient = false;
    ws().SelectedPatient.PatientType = QStringLiteral("O");
}

void DischargeFixture::order(const char *status, std::initializer_list<std::pair<const char *, Value>> columns)
{
    // The chart's number may carry a trailing space, as "260500 " does, while the admission's row
    // is written without it.
    const QString id = chart.id.trimmed();
    database().insert(QStringLiteral("STATION.tbNurseDcrNotice"),
                      {{"IDNum", Value(id)}, {"HospNum", Value(chart.pno)}, {"StationID", Value("ZTK")}, {"RecordStatus", Value(status)},
                       {"OrderedDate", Value(makeDateTime(2026, 12, 31, 8, 20))}, {"BillUpTo", Value(makeDateTime(2026, 12, 31))},
                       {"FinalDiagnosis", Value("DENGUE FEVER, RECOVERING")}, {"MedicalFees", Value("DR. DELA CRUZ 5,000.00")},
                       {"Remarks", Value("FOR HOME MEDICATION")}, {"Noticedate", Value(makeDateTime(2026, 12, 31, 8, 30, 15))},
                       {"DischargeNurse", Value("2004")}});
    // A column's name cannot be bound as a parameter, so it goes into the statement's text and
    // must be a real column of the table. The value is bound, and a null one clears the default.
    for (const auto &[column, value] : columns)
        db().execute(QStringLiteral("UPDATE STATION.tbNurseDcrNotice SET %1 = ? WHERE IDNum = ?").arg(QLatin1StringView(column)),
                     {value, Value(id)});
}

// ProcessDate and CancelDate are left out, since a request with either of them no longer counts as
// pending. It belongs to 260500 even after showOutPatient.
void DischargeFixture::pendingRequest()
{
    database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                      {{"IDNum", Value(kInIdNum)}, {"HospNum", Value("0100500")}, {"ItemID", Value("CBC")},
                       {"RevenueID", Value("LB")}, {"Description", Value("COMPLETE BLOOD COUNT")}, {"StationID", Value("ZTK")},
                       {"RequestDate", Value(makeDateTime(2026, 12, 31, 9, 0))}});
}

Value DischargeFixture::scalar(const char *sql, const ValueList &values)
{
    return database().scalar(QString::fromLatin1(sql), values);
}

// Gives one list of parameters for each recorded call of the procedure.
QList<ValueList> DischargeFixture::callsOf(const char *procedure)
{
    return db().faults().callsOf(QString::fromLatin1(procedure));
}

} // namespace dischargetest
