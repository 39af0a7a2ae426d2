/*
 * Looks up patients, admissions, rooms and outpatient registrations and copies the row found into
 * record objects that callers read afterwards. The look-ups borrow the connection given to
 * InitConnection, which must come first. They share the column lists, joins and row converters
 * below, so a column alias in the SQL and the name a converter reads must agree. The opening calls
 * blank their record when nothing is found, while the Refresh calls leave the old data standing.
 */
#include "patientsearch.h"

#include "platform/data/connection.h"

#include <QStringList>

namespace Quorvant {

namespace {

// The patient's columns every look-up selects, from tbMaster as m.
const QString kPatientColumns = QStringLiteral(
    "m.HospNum AS MasterHospNum, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.CivilStatusID,"
    " cs.Description AS CivilStatusName, m.AccountNum AS MasterAccountNum, m.Company AS MasterCompany,"
    " m.Allergy1, m.Allergy2, m.Allergy3, m.Allergy4, m.Allergy5, m.BloodType, m.Street, m.Barangay, m.City, m.Province,"
    " GETDATE() AS Today");
// Refers to alias m, so it must follow the place where tbMaster is joined.
const QString kCivilStatusJoin =
    QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatusID");

// The columns of a doctor joined as `alias`, named <prefix>Code, <prefix>Last, ...
QString doctorColumns(const char *alias, const char *codeColumn, const char *prefix)
{
    // With "a1", "p.AttendingDr1" and "Attending1" this gives p.AttendingDr1 AS Attending1Code,
    // a1.LastName AS Attending1Last and so on. The code comes from the stay's own column, so it
    // survives when the doctor table has no such row.
    return QStringLiteral("%1 AS %2Code, %3.LastName AS %2Last, %3.FirstName AS %2First, %3.MiddleName AS %2Middle")
        .arg(QString::fromLatin1(codeColumn), QString::fromLatin1(prefix), QString::fromLatin1(alias));
}

// The alias and code column must be those given to doctorColumns. The left join keeps a stay that
// names no doctor.
QString doctorJoin(const char *alias, const char *codeColumn)
{
    return QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2")
        .arg(QString::fromLatin1(alias), QString::fromLatin1(codeColumn));
}

// Reads the columns that doctorColumns named with the same prefix. Last "Doe", first "Jane" and
// middle "Mary" give "Doe, Jane M.".
StayDoctorRecord doctorOf(const Recordset &rs, const QString &prefix)
{
    StayDoctorRecord d;
    d.code = rs.field(prefix + QStringLiteral("Code")).toString().trimmed();
    const QString last = rs.field(prefix + QStringLiteral("Last")).toString().trimmed();
    const QString first = rs.field(prefix + QStringLiteral("First")).toString().trimmed();
    const QString middle = rs.field(prefix + QStringLiteral("Middle")).toString().trimmed();
    // No name was found, so the record carries the code alone, with CompleteName left empty.
    if (last.isEmpty() && first.isEmpty())
        return d;
    d.CompleteName = last + QStringLiteral(", ") + first;
    if (!middle.isEmpty())
        d.CompleteName += u' ' + middle.left(1) + u'.';
    return d;
}


// Works on a row of any query that selects kPatientColumns, whether read from the master file or
// joined to a stay.
PatientMasterRecord patientOf(const Recordset &rs)
{
    PatientMasterRecord p;
    p.HospNum = rs.field(u"MasterHospNum").toString();
    // A stay without a master row arrives with these columns null, and the patient is then left
    // blank.
    if (p.HospNum.isEmpty())
        return p;
    p.Lastname = rs.field(u"LastName").toString();
    p.FirstName = rs.field(u"FirstName").toString();
    p.Middlename = rs.field(u"MiddleName").toString();
    p.Account = {rs.field(u"MasterAccountNum").toString().trimmed(), rs.field(u"MasterCompany").toString()};
    p.Sex = rs.field(u"Sex").toString();
    p.CivilStatus = {rs.field(u"CivilStatusID").toString(), rs.field(u"CivilStatusName").toString()};
    p.BirthDate = rs.field(u"BirthDate").toDateTime();
    // Today is the database server's date from the same row, so the age doesn't depend on the
    // workstation's clock.
    p.Age = ageText(p.BirthDate.date(), rs.field(u"Today").toDateTime().date());
    AllergyRecord *allergies[] = {&p.Allergy1, &p.Allergy2, &p.Allergy3, &p.Allergy4, &p.Allergy5};
    // Column AllergyN goes to the record AllergyN; only the code is filled here.
    for (int i = 0; i < 5; ++i)
        allergies[i]->code = rs.field(QStringLiteral("Allergy%1").arg(i + 1)).toString().trimmed();
    p.BloodType = rs.field(u"BloodType").toString();
    QStringList parts;
    // Blank parts are dropped before joining, so "A", "", "C", "D" gives "A, C, D" without a
    // doubled comma.
    for (const char *column : {"Street", "Barangay", "City", "Province"}) {
        const QString part = rs.field(QString::fromLatin1(column)).toString().trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    p.Address.CompleteAddress = parts.join(QStringLiteral(", "));
    return p;
}

// The master file's row of one patient.
Recordset readPatient(Connection &db, const QString &hospitalNumber)
{
    static const QString sql = QStringLiteral("SELECT ") + kPatientColumns
                               + QStringLiteral(" FROM PATIENT_DATA..tbMaster m") + kCivilStatusJoin
                               + QStringLiteral(" WHERE m.HospNum = ?");
    return db.execute(sql, {Value(hospitalNumber.trimmed())});
}

// A stay names its own account when it is charged to a company; otherwise
// the patient's standing account (if any) applies.
AccountRecord accountOf(const Recordset &rs)
{
    const QString own = rs.field(u"AccountNum").toString().trimmed();
    if (!own.isEmpty())
        return {own, rs.field(u"Company").toString()};
    // Number and company are taken from the same source, so a stay's company is never paired with
    // the patient's own account number.
    return {rs.field(u"MasterAccountNum").toString().trimmed(), rs.field(u"MasterCompany").toString()};
}

} // namespace

// Gives whole years from twelve months on and months with "mos." below that; an invalid date or a
// birth after today gives an empty text.
QString ageText(const QDate &born, const QDate &today)
{
    if (!born.isValid() || !today.isValid() || born > today)
        return {};
    int months = (today.year() - born.year()) * 12 + today.month() - born.month();
    // The current month counts only once the birth day is reached. Born 31 January 2024, on 30
    // January 2025 the 12 months drop to 11 and give "11 mos."; a day later the result is "1".
    if (today.day() < born.day())
        --months;
    if (months >= 12)
        return QString::number(months / 12);
    return QStringLiteral("%1 mos.").arg(months);
}

clsPatientSearch::clsPatientSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

// Keeps only the address of the connection, so the caller must keep it alive as long as this
// object is used. A planned failure returns before anything is changed.
bool clsPatientSearch::InitConnection(Connection &connection, const QString &serverName)
{
    trace("InitConnection");
    if (plannedFalse("InitConnection"))
        return false;
    m_connection = &connection;
    m_applicationServer = serverName;
    setInitialised(true);
    return true;
}

// The look-ups get their connection here, so the initialisation check comes before the pointer is
// used. The member name says on whose behalf the check is made.
Connection &clsPatientSearch::connection(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return *m_connection;
}

bool clsPatientSearch::ValidatePatient(const QString &hospitalNumber)
{
    Connection &db = connection("ValidatePatient");
    // Cleared before the query, so an unknown number can't leave the previous patient in place.
    PatientMaster.set({});
    const Recordset rs = readPatient(db, hospitalNumber);
    if (rs.isEof())
        return false;
    PatientMaster.set(patientOf(rs));
    return true;
}

bool clsPatientSearch::ValidateAdmission(const QString &admissionNumber)
{
    if (readAdmission(admissionNumber))
        return true;
    // Blanks only the record part of Admission. The cast selects the base class, because the
    // derived object also holds its link to this owner, which must stay.
    static_cast<AdmissionRecord &>(Admission) = {};
    return false;
}

// Room is blanked first, and a blank code ends the call without a query. Station and class are
// left joined, so a room lacking either is still found, with an empty description.
bool clsPatientSearch::ValidateRoom(const QString &roomCode)
{
    static const QString sql = QStringLiteral(
        "SELECT r.RoomID, r.RoomClassID, r.RoomRate, r.StationID, st.Description AS StationName, rc.Description AS Accomodation"
        "  FROM BUILD_FILE..tbCoRoom r"
        "  LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = r.StationID"
        "  LEFT JOIN BUILD_FILE..tbCoRoomClass rc ON rc.RoomClassID = r.RoomClassID"
        " WHERE r.RoomID = ?");
    Connection &db = connection("ValidateRoom");
    Room = {};
    const QString code = roomCode.trimmed();
    if (code.isEmpty())
        return false;
    const Recordset rs = db.execute(sql, {Value(code)});
    if (rs.isEof())
        return false;
    Room.RoomID = rs.field(u"RoomID").toString();
    Room.RoomClassID = rs.field(u"RoomClassID").toString();
    Room.RoomRate = rs.field(u"RoomRate").toDouble();
    Room.StationID = rs.field(u"StationID").toString();
    Room.Station = {Room.StationID, rs.field(u"StationName").toString()};
    Room.Accomodation = {Room.RoomClassID, rs.field(u"Accomodation").toString()};
    return true;
}

// False without a query when no admission is loaded. If the admission is no longer found, the
// values read earlier remain.
bool AdmissionFile::Refresh() { return !IDNum.isEmpty() && m_owner.readAdmission(IDNum); }

// Fills Admission only once a row is found; clearing it on a miss is left to ValidateAdmission.
bool clsPatientSearch::readAdmission(const QString &admissionNumber)
{
    // Each table beside tbPatient is left joined, so a missing room, doctor or master row can't
    // hide the stay. The doctor table is joined three times, under a separate alias for each role.
    static const QString sql =
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DischDate, p.BillingDate, p.RoomID, r.RoomClassID,"
                       "       r.RoomRate, r.StationID, st.Description AS StationName, rc.Description AS Accomodation,"
                       "       p.AccountNum, p.Company, p.Age, p.AdmittingDiagnosis, p.ChiefComplaint,"
                       "       p.AdmittingImpression, p.FinalDiagnosis, p.Procedures, p.HowAdmittedID, h.Description AS HowAdmittedName,"
                       "       p.OkeyLab, p.OkeyXray, p.OkeyUltra, p.OkeyCS, p.OkeyPH, p.OkeyPT, p.OkeyCT, p.OkeyRTS,"
                       "       p.OkeyAU, p.OkeyNU, p.OkeyHS, ")
        + doctorColumns("a1", "p.AttendingDr1", "Attending1") + QStringLiteral(", ")
        + doctorColumns("a2", "p.AttendingDr2", "Attending2") + QStringLiteral(", ")
        + doctorColumns("ad", "p.AdmittingDr", "Admitting") + QStringLiteral(", ") + kPatientColumns
        + QStringLiteral("  FROM PATIENT_DATA..tbPatient p"
                         "  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID"
                         "  LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = r.StationID"
                         "  LEFT JOIN BUILD_FILE..tbCoRoomClass rc ON rc.RoomClassID = r.RoomClassID"
                         "  LEFT JOIN BUILD_FILE..tbCoHowAdmitted h ON h.HowAdmittedID = p.HowAdmittedID"
                         "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum")
        + kCivilStatusJoin + doctorJoin("a1", "p.AttendingDr1") + doctorJoin("a2", "p.AttendingDr2")
        + doctorJoin("ad", "p.AdmittingDr") + QStringLiteral(" WHERE p.IDNum = ?");
    Connection &db = connection("ValidateAdmission");
    const Recordset rs = db.execute(sql, {Value(admissionNumber.trimmed())});
    if (rs.isEof())
        return false;
    AdmissionRecord &a = Admission;
    // Drops the values of the earlier admission. During Refresh the argument refers to this
    // record's own IDNum, so it must not be read after this line.
    a = {};
    a.IDNum = rs.field(u"IDNum").toString();
    a.HospNum = rs.field(u"HospNum").toString();
    a.Room.RoomID = rs.field(u"RoomID").toString();
    a.Room.RoomClassID = rs.field(u"RoomClassID").toString();
    a.Room.RoomRate = rs.field(u"RoomRate").toDouble();
    a.Room.StationID = rs.field(u"StationID").toString();
    a.Room.Station = {a.Room.StationID, rs.field(u"StationName").toString()};
    a.Room.Accomodation = {a.Room.RoomClassID, rs.field(u"Accomodation").toString()};
    a.AdmissionDate = rs.field(u"AdmDate").toDateTime();
    a.DischargeDate = rs.field(u"DischDate").toDateTime();
    a.BillingDate = rs.field(u"BillingDate").toDateTime();
    a.Account = accountOf(rs);
    a.Patient = patientOf(rs);
    // This is the age stored with the stay; the one in a.Patient is worked out from the birth date
    // as of today.
    a.Age = rs.field(u"Age").toString();
    a.History = {rs.field(u"AdmittingDiagnosis").toString(), rs.field(u"ChiefComplaint").toString(),
                 rs.field(u"AdmittingImpression").toString(), rs.field(u"FinalDiagnosis").toString(),
                 rs.field(u"Procedures").toString()};
    a.AttendingDoctor1 = doctorOf(rs, QStringLiteral("Attending1"));
    a.AttendingDoctor2 = doctorOf(rs, QStringLiteral("Attending2"));
    a.AdmittingDoctor = doctorOf(rs, QStringLiteral("Admitting"));
    a.HowAdmitted = {rs.field(u"HowAdmittedID").toString(), rs.field(u"HowAdmittedName").toString()};
    // Pairs each flag's member with its column. A new flag needs an entry here and its column in
    // the SELECT. The values are stored as Value, without conversion to bool.
    const std::pair<Value AdmissionRecord::*, const char16_t *> flags[] = {
        {&AdmissionRecord::OkeyLab, u"OkeyLab"}, {&AdmissionRecord::OkeyXray, u"OkeyXray"},
        {&AdmissionRecord::OkeyUltra, u"OkeyUltra"}, {&AdmissionRecord::OkeyCS, u"OkeyCS"},
        {&AdmissionRecord::OkeyPH, u"OkeyPH"}, {&AdmissionRecord::OkeyPT, u"OkeyPT"},
        {&AdmissionRecord::OkeyCT, u"OkeyCT"}, {&AdmissionRecord::OkeyRTS, u"OkeyRTS"},
        {&AdmissionRecord::OkeyAU, u"OkeyAU"}, {&AdmissionRecord::OkeyNU, u"OkeyNU"},
        {&AdmissionRecord::OkeyHS, u"OkeyHS"},
    };
    for (const auto &[member, column] : flags)
        a.*member = rs.field(QStringView(column));
    return true;
}

// Resets field by field, which leaves the link to the owner alone. A field added to the loading in
// read() belongs here too, or it would survive from one registration to the next.
void OutPatient::clear()
{
    IDNum.clear();
    HospNum.clear();
    AdmissionDate = DischargeDate = BillingDate = QDateTime();
    Account = {};
    Patient.set({});
    Doctor1 = Doctor2 = Doctor3 = {};
    OPDHistory = {};
}

// A registration that isn't found empties the object, so no earlier patient's data can be taken
// for it.
bool OutPatient::OpenOutPatient(const QString &registrationNumber, const QString &hospitalNumber)
{
    if (read(registrationNumber, hospitalNumber))
        return true;
    clear();
    return false;
}

// Uses the pair of numbers from the last successful read, and keeps the loaded data if that row is
// gone.
bool OutPatient::Refresh() { return !IDNum.isEmpty() && read(IDNum, HospNum); }

// Both numbers must match the same row, so a registration number with another patient's hospital
// number finds nothing.
bool OutPatient::read(const QString &registrationNumber, const QString &hospitalNumber)
{
    static const QString sql =
        QStringLiteral("SELECT o.IDNum, o.HospNum, o.AdmDate, o.DischDate, o.BillingDate, o.AccountNum, o.Company,"
                       "       o.ChiefComplaint, o.HowAdmittedID, h.Description AS HowAdmittedName, o.Diagnosis1, ")
        + doctorColumns("d1", "o.Doctor1", "Doctor1") + QStringLiteral(", ") + doctorColumns("d2", "o.Doctor2", "Doctor2")
        + QStringLiteral(", ") + doctorColumns("d3", "o.Doctor3", "Doctor3") + QStringLiteral(", ") + kPatientColumns
        + QStringLiteral("  FROM PATIENT_DATA..tbOutPatient o"
                         "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum"
                         "  LEFT JOIN BUILD_FILE..tbCoHowAdmitted h ON h.HowAdmittedID = o.HowAdmittedID")
        + kCivilStatusJoin + doctorJoin("d1", "o.Doctor1") + doctorJoin("d2", "o.Doctor2") + doctorJoin("d3", "o.Doctor3")
        + QStringLiteral(" WHERE o.IDNum = ? AND o.HospNum = ?");
    Connection &db = m_owner.connection("OpenOutPatient");
    const Recordset rs = db.execute(sql, {Value(registrationNumber.trimmed()), Value(hospitalNumber.trimmed())});
    if (rs.isEof())
        return false;
    // Comes after the query because Refresh passes this object's own IDNum and HospNum by
    // reference; clearing sooner would blank the search values.
    clear();
    IDNum = rs.field(u"IDNum").toString();
    HospNum = rs.field(u"HospNum").toString();
    AdmissionDate = rs.field(u"AdmDate").toDateTime();
    DischargeDate = rs.field(u"DischDate").toDateTime();
    BillingDate = rs.field(u"BillingDate").toDateTime();
    Account = accountOf(rs);
    Patient.set(patientOf(rs));
    Doctor1 = doctorOf(rs, QStringLiteral("Doctor1"));
    Doctor2 = doctorOf(rs, QStringLiteral("Doctor2"));
    Doctor3 = doctorOf(rs, QStringLiteral("Doctor3"));
    // The inner braces build the nested records: how the patient was admitted, as code and
    // description, then the diagnosis, which has a text but no code here.
    OPDHistory = {rs.field(u"ChiefComplaint").toString(),
                  {rs.field(u"HowAdmittedID").toString(), rs.field(u"HowAdmittedName").toString()},
                  {QString(), rs.field(u"Diagnosis1").toString()}};
    return true;
}

// Blanks the file before reading, so an unknown number returns false with an empty patient.
bool PatientFile::LoadPatient(const QString &hospitalNumber)
{
    Connection &db = m_owner.connection("LoadPatient");
    set({});
    const Recordset rs = readPatient(db, hospitalNumber);
    if (rs.isEof())
        return false;
    set(patientOf(rs));
    return true;
}

} // namespace Quorvant
