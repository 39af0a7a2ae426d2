#include "patientsearch.h"

#include "platform/data/connection.h"

namespace Quorvant {

namespace {

// The patient's columns every look-up selects, from tbMaster as m.
const QString kPatientColumns = QStringLiteral(
    "m.HospNum AS MasterHospNum, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.CivilStatusID,"
    " cs.Description AS CivilStatusName, m.AccountNum AS MasterAccountNum, m.Company AS MasterCompany,"
    " m.Allergy1, m.Allergy2, m.Allergy3, m.Allergy4, m.Allergy5, GETDATE() AS Today");
const QString kCivilStatusJoin =
    QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatusID");

// The columns of a doctor joined as `alias`, named <prefix>Code, <prefix>Last, ...
QString doctorColumns(const char *alias, const char *codeColumn, const char *prefix)
{
    return QStringLiteral("%1 AS %2Code, %3.LastName AS %2Last, %3.FirstName AS %2First, %3.MiddleName AS %2Middle")
        .arg(QString::fromLatin1(codeColumn), QString::fromLatin1(prefix), QString::fromLatin1(alias));
}

QString doctorJoin(const char *alias, const char *codeColumn)
{
    return QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2")
        .arg(QString::fromLatin1(alias), QString::fromLatin1(codeColumn));
}

StayDoctorRecord doctorOf(const Recordset &rs, const QString &prefix)
{
    StayDoctorRecord d;
    d.code = rs.field(prefix + QStringLiteral("Code")).toString().trimmed();
    const QString last = rs.field(prefix + QStringLiteral("Last")).toString().trimmed();
    const QString first = rs.field(prefix + QStringLiteral("First")).toString().trimmed();
    const QString middle = rs.field(prefix + QStringLiteral("Middle")).toString().trimmed();
    if (last.isEmpty() && first.isEmpty())
        return d;
    d.CompleteName = last + QStringLiteral(", ") + first;
    if (!middle.isEmpty())
        d.CompleteName += u' ' + middle.left(1) + u'.';
    return d;
}

QString ageText(const QDate &born, const QDate &today)
{
    if (!born.isValid() || !today.isValid() || born > today)
        return {};
    int months = (today.year() - born.year()) * 12 + today.month() - born.month();
    if (today.day() < born.day())
        --months;
    if (months >= 12)
        return QString::number(months / 12);
    return QStringLiteral("%1 mos.").arg(months);
}

PatientMasterRecord patientOf(const Recordset &rs)
{
    PatientMasterRecord p;
    p.HospNum = rs.field(u"MasterHospNum").toString();
    if (p.HospNum.isEmpty())
        return p;
    p.Lastname = rs.field(u"LastName").toString();
    p.FirstName = rs.field(u"FirstName").toString();
    p.Middlename = rs.field(u"MiddleName").toString();
    p.Account = {rs.field(u"MasterAccountNum").toString().trimmed(), rs.field(u"MasterCompany").toString()};
    p.Sex = rs.field(u"Sex").toString();
    p.CivilStatus = {rs.field(u"CivilStatusID").toString(), rs.field(u"CivilStatusName").toString()};
    p.BirthDate = rs.field(u"BirthDate").toDateTime();
    p.Age = ageText(p.BirthDate.date(), rs.field(u"Today").toDateTime().date());
    AllergyRecord *allergies[] = {&p.Allergy1, &p.Allergy2, &p.Allergy3, &p.Allergy4, &p.Allergy5};
    for (int i = 0; i < 5; ++i)
        allergies[i]->code = rs.field(QStringLiteral("Allergy%1").arg(i + 1)).toString().trimmed();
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
    return {rs.field(u"MasterAccountNum").toString().trimmed(), rs.field(u"MasterCompany").toString()};
}

} // namespace

clsPatientSearch::clsPatientSearch(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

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

Connection &clsPatientSearch::connection(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return *m_connection;
}

bool clsPatientSearch::ValidatePatient(const QString &hospitalNumber)
{
    Connection &db = connection("ValidatePatient");
    PatientMaster = {};
    const Recordset rs = readPatient(db, hospitalNumber);
    if (rs.isEof())
        return false;
    PatientMaster = patientOf(rs);
    return true;
}

bool clsPatientSearch::ValidateAdmission(const QString &admissionNumber)
{
    static const QString sql =
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DischDate, p.RoomID, r.RoomClassID, r.RoomRate, r.StationID,"
                       "       p.AccountNum, p.Company, p.Age, p.AdmittingDiagnosis, p.ChiefComplaint,"
                       "       p.AdmittingImpression, p.FinalDiagnosis, ")
        + doctorColumns("a1", "p.AttendingDr1", "Attending1") + QStringLiteral(", ")
        + doctorColumns("ad", "p.AdmittingDr", "Admitting") + QStringLiteral(", ") + kPatientColumns
        + QStringLiteral("  FROM PATIENT_DATA..tbPatient p"
                         "  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID"
                         "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum")
        + kCivilStatusJoin + doctorJoin("a1", "p.AttendingDr1") + doctorJoin("ad", "p.AdmittingDr")
        + QStringLiteral(" WHERE p.IDNum = ?");
    Connection &db = connection("ValidateAdmission");
    Admission = {};
    const Recordset rs = db.execute(sql, {Value(admissionNumber.trimmed())});
    if (rs.isEof())
        return false;
    Admission.IDNum = rs.field(u"IDNum").toString();
    Admission.HospNum = rs.field(u"HospNum").toString();
    Admission.Room = {rs.field(u"RoomID").toString(), rs.field(u"RoomClassID").toString(), rs.field(u"RoomRate").toDouble(),
                      rs.field(u"StationID").toString()};
    Admission.AdmissionDate = rs.field(u"AdmDate").toDateTime();
    Admission.DischargeDate = rs.field(u"DischDate").toDateTime();
    Admission.Account = accountOf(rs);
    Admission.Patient = patientOf(rs);
    Admission.Age = rs.field(u"Age").toString();
    Admission.History = {rs.field(u"AdmittingDiagnosis").toString(), rs.field(u"ChiefComplaint").toString(),
                         rs.field(u"AdmittingImpression").toString(), rs.field(u"FinalDiagnosis").toString()};
    Admission.AttendingDoctor1 = doctorOf(rs, QStringLiteral("Attending1"));
    Admission.AdmittingDoctor = doctorOf(rs, QStringLiteral("Admitting"));
    return true;
}

bool OutPatient::OpenOutPatient(const QString &registrationNumber, const QString &hospitalNumber)
{
    static const QString sql =
        QStringLiteral("SELECT o.IDNum, o.HospNum, o.AdmDate, o.DischDate, o.AccountNum, o.Company,"
                       "       o.ChiefComplaint, o.HowAdmittedID, h.Description AS HowAdmittedName, o.Diagnosis1, ")
        + doctorColumns("d1", "o.Doctor1", "Doctor1") + QStringLiteral(", ") + kPatientColumns
        + QStringLiteral("  FROM PATIENT_DATA..tbOutPatient o"
                         "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum"
                         "  LEFT JOIN BUILD_FILE..tbCoHowAdmitted h ON h.HowAdmittedID = o.HowAdmittedID")
        + kCivilStatusJoin + doctorJoin("d1", "o.Doctor1") + QStringLiteral(" WHERE o.IDNum = ? AND o.HospNum = ?");
    Connection &db = m_owner.connection("OpenOutPatient");
    IDNum.clear();
    HospNum.clear();
    AdmissionDate = DischargeDate = QDateTime();
    Account = {};
    Patient.set({});
    Doctor1 = {};
    OPDHistory = {};
    const Recordset rs = db.execute(sql, {Value(registrationNumber.trimmed()), Value(hospitalNumber.trimmed())});
    if (rs.isEof())
        return false;
    IDNum = rs.field(u"IDNum").toString();
    HospNum = rs.field(u"HospNum").toString();
    AdmissionDate = rs.field(u"AdmDate").toDateTime();
    DischargeDate = rs.field(u"DischDate").toDateTime();
    Account = accountOf(rs);
    Patient.set(patientOf(rs));
    Doctor1 = doctorOf(rs, QStringLiteral("Doctor1"));
    OPDHistory = {rs.field(u"ChiefComplaint").toString(),
                  {rs.field(u"HowAdmittedID").toString(), rs.field(u"HowAdmittedName").toString()},
                  {QString(), rs.field(u"Diagnosis1").toString()}};
    return true;
}

bool RegisteredPatient::LoadPatient(const QString &hospitalNumber)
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
