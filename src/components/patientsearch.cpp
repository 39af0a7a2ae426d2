#include "patientsearch.h"

#include "platform/data/connection.h"

namespace Quorvant {

namespace {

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
    const Recordset rs = db.execute(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, AccountNum, Company"
                                                   "  FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                                    {Value(hospitalNumber.trimmed())});
    if (rs.isEof())
        return false;
    PatientMaster.HospNum = rs.field(u"HospNum").toString();
    PatientMaster.Lastname = rs.field(u"LastName").toString();
    PatientMaster.FirstName = rs.field(u"FirstName").toString();
    PatientMaster.Middlename = rs.field(u"MiddleName").toString();
    PatientMaster.Account = {rs.field(u"AccountNum").toString().trimmed(), rs.field(u"Company").toString()};
    return true;
}

bool clsPatientSearch::ValidateAdmission(const QString &admissionNumber)
{
    Connection &db = connection("ValidateAdmission");
    Admission = {};
    const Recordset rs = db.execute(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DischDate, p.RoomID, r.RoomClassID, r.RoomRate, r.StationID,"
                       "       p.AccountNum, p.Company, m.AccountNum AS MasterAccountNum, m.Company AS MasterCompany"
                       "  FROM PATIENT_DATA..tbPatient p"
                       "  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID"
                       "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum"
                       " WHERE p.IDNum = ?"),
        {Value(admissionNumber.trimmed())});
    if (rs.isEof())
        return false;
    Admission.IDNum = rs.field(u"IDNum").toString();
    Admission.HospNum = rs.field(u"HospNum").toString();
    Admission.Room = {rs.field(u"RoomID").toString(), rs.field(u"RoomClassID").toString(), rs.field(u"RoomRate").toDouble(),
                      rs.field(u"StationID").toString()};
    Admission.AdmissionDate = rs.field(u"AdmDate").toDateTime();
    Admission.DischargeDate = rs.field(u"DischDate").toDateTime();
    Admission.Account = accountOf(rs);
    return true;
}

bool OutPatient::OpenOutPatient(const QString &registrationNumber, const QString &hospitalNumber)
{
    Connection &db = m_owner.connection("OpenOutPatient");
    IDNum.clear();
    HospNum.clear();
    AdmissionDate = DischargeDate = QDateTime();
    Account = {};
    const Recordset rs = db.execute(
        QStringLiteral("SELECT o.IDNum, o.HospNum, o.AdmDate, o.DischDate, o.AccountNum, o.Company,"
                       "       m.AccountNum AS MasterAccountNum, m.Company AS MasterCompany"
                       "  FROM PATIENT_DATA..tbOutPatient o"
                       "  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum"
                       " WHERE o.IDNum = ? AND o.HospNum = ?"),
        {Value(registrationNumber.trimmed()), Value(hospitalNumber.trimmed())});
    if (rs.isEof())
        return false;
    IDNum = rs.field(u"IDNum").toString();
    HospNum = rs.field(u"HospNum").toString();
    AdmissionDate = rs.field(u"AdmDate").toDateTime();
    DischargeDate = rs.field(u"DischDate").toDateTime();
    Account = accountOf(rs);
    return true;
}

} // namespace Quorvant
