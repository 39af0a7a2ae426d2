#include "labresultviewer.h"

#include "componenterror.h"
#include "patientsearch.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

#include <QCoreApplication>
#include <QSet>

namespace Pellusk {

namespace {

using values::trimBlanks;

// Every line of the released results chosen by the condition, an exam's
// lines together in their printed order, the exams by section and time.
// Flag: H above, L below the normal values, * a finding other than the
// normal one.
const QString kResultsSql = QStringLiteral(
    "SELECT r.RequestNum || '|' || r.ExamID AS ExamKey, r.RequestNum, r.ExamID, IFNULL(e.LabExam, r.ExamID) AS ExamName,"
    "       IFNULL(s.LabSection, '') AS SectionName, r.IDNum, r.HospNum, r.ChargeSlip, r.ResultDate, r.CollectedDate,"
    "       sp.Description AS Specimen, r.MedTech, r.MedTechLicense,"
    "       CASE WHEN d.DoctorID IS NULL THEN r.PathologistID"
    "            ELSE TRIM(TRIM(d.FirstName) || ' ' || CASE WHEN TRIM(IFNULL(d.MiddleName, '')) = '' THEN ''"
    "                 ELSE SUBSTR(TRIM(d.MiddleName), 1, 1) || '. ' END || TRIM(d.LastName)) || ', M.D.' END AS Pathologist,"
    "       r.Remarks, l.LineNo, l.ItemName, TRIM(l.Result) AS Result, l.Unit, l.NormalValue,"
    "       CASE WHEN l.ResultValue IS NULL THEN"
    "                 CASE WHEN TRIM(IFNULL(l.NormalValue, '')) <> '' AND TRIM(IFNULL(l.Result, '')) <> ''"
    "                       AND UPPER(TRIM(l.Result)) <> UPPER(TRIM(l.NormalValue)) THEN '*' ELSE '' END"
    "            WHEN l.NormalHigh IS NOT NULL AND l.ResultValue > l.NormalHigh THEN 'H'"
    "            WHEN l.NormalLow IS NOT NULL AND l.ResultValue < l.NormalLow THEN 'L' ELSE '' END AS Flag"
    "  FROM LABORATORY..tbLabResult r"
    "  JOIN LABORATORY..tbLabResultLine l ON l.RequestNum = r.RequestNum AND l.ExamID = r.ExamID"
    "  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = r.ExamID"
    "  LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.LabSectionID = e.LabSectionID"
    "  LEFT JOIN BUILD_FILE..tbCoLabSpecimen sp ON sp.SpecimenID = r.SpecimenID"
    "  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.PathologistID"
    " WHERE r.VerifiedDate IS NOT NULL AND %1"
    " ORDER BY r.IDNum, SectionName, r.ResultDate, r.RequestNum, r.ExamID, l.LineNo");

// At most this many request numbers in one statement.
constexpr int kKeysAStatement = 400;

bool sameNumber(const QString &a, const QString &b) { return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0; }

} // namespace

Labresultviewer::Labresultviewer(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
    // The viewer needs nothing at creation; its callers give it the
    // connection with each request.
    setInitialised(true);
}

void Labresultviewer::setCSNumber(const QString &slip)
{
    trace("CSNumber");
    m_csNumber = slip;
}

void Labresultviewer::setREQUESTNUM(const QString &request)
{
    trace("REQUESTNUM");
    m_requestNum = request;
}

void Labresultviewer::setAutoPrint(bool on)
{
    trace("AutoPrint");
    m_autoPrint = on;
}

void Labresultviewer::setViewMode(qint16 mode)
{
    trace("ViewMode");
    m_viewMode = mode;
}

void Labresultviewer::setSQLConnection(Connection *connection)
{
    trace("SQLConnection");
    m_connection = connection;
}

void Labresultviewer::setHospitalNumber(const QString &number)
{
    trace("HospitalNumber");
    m_hospitalNumber = number;
}

void Labresultviewer::setIDNumber(const QString &number)
{
    trace("IDNumber");
    m_idNumber = number;
}

void Labresultviewer::setRoomNumber(const QString &room)
{
    trace("RoomNumber");
    m_roomNumber = room;
}

void Labresultviewer::setPatientname(const QString &name)
{
    trace("Patientname");
    m_patientName = name;
    noteHeaderGiven();
}

void Labresultviewer::setAge(const QString &age)
{
    trace("Age");
    m_age = age;
}

void Labresultviewer::setSex(const QString &sex)
{
    trace("Sex");
    m_sex = sex;
}

void Labresultviewer::setStatus(const QString &status)
{
    trace("Status");
    m_status = status;
}

void Labresultviewer::setUserID(const QString &user)
{
    trace("UserID");
    m_userId = user;
}

void Labresultviewer::setStationID(const QString &station)
{
    trace("StationID");
    m_stationId = station;
}

void Labresultviewer::setRecordset(const Recordset &exams)
{
    trace("Recordset");
    m_exams = exams;
}

Recordset Labresultviewer::readResults(Connection &db, const QString &where, const ValueList &keys) const
{
    return db.execute(kResultsSql.arg(where), keys);
}

Recordset Labresultviewer::resultsToShow(Connection &db, QString &caption, QString &subject)
{
    if (m_exams) {
        const Recordset exams = *m_exams;
        const int field = exams.fieldIndex(u"RequestNum");
        QStringList numbers;
        QSet<QString> seen;
        for (int r = 0; field >= 0 && r < exams.recordCount(); ++r) {
            const QString number = trimBlanks(exams.value(r, field).toString());
            if (!number.isEmpty() && !seen.contains(number.toUpper())) {
                seen.insert(number.toUpper());
                numbers << number;
            }
        }
        caption = QStringLiteral("Laboratory Results");
        subject = QStringLiteral("Examinations of the patient");
        Recordset all;
        for (qsizetype first = 0; first < numbers.size(); first += kKeysAStatement) {
            const QStringList part = numbers.mid(first, kKeysAStatement);
            ValueList keys;
            for (const QString &n : part)
                keys << Value(n);
            QStringList marks(part.size(), QStringLiteral("?"));
            const Recordset rows = readResults(db, QStringLiteral("r.RequestNum IN (%1)").arg(marks.join(u", ")), keys);
            if (all.fieldCount() == 0)
                all = Recordset(rows.fieldNames());
            for (int r = 0; r < rows.recordCount(); ++r) {
                ValueList row;
                for (int c = 0; c < rows.fieldCount(); ++c)
                    row << rows.value(r, c);
                all.appendRow(std::move(row));
            }
        }
        return all;
    }
    if (!trimBlanks(m_requestNum).isEmpty()) {
        caption = QStringLiteral("Laboratory Result - Request No. ") + trimBlanks(m_requestNum);
        subject = QStringLiteral("Request No. ") + trimBlanks(m_requestNum);
        return readResults(db, QStringLiteral("r.RequestNum = ?"), {Value(trimBlanks(m_requestNum))});
    }
    if (!trimBlanks(m_csNumber).isEmpty()) {
        caption = QStringLiteral("Laboratory Results - Charge Slip ") + trimBlanks(m_csNumber);
        subject = QStringLiteral("Charge Slip ") + trimBlanks(m_csNumber);
        return readResults(db, QStringLiteral("r.ChargeSlip = ?"), {Value(trimBlanks(m_csNumber))});
    }
    return Recordset();
}

Labresultviewer::Header Labresultviewer::lookUpHeader(Connection &db, const QString &admission) const
{
    Header h;
    h.idNumber = admission;
    const Recordset in = db.execute(
        QStringLiteral("SELECT RTRIM(m.LastName) || ' ,' || RTRIM(m.FirstName) || ' ' || RTRIM(IFNULL(m.MiddleName, ''))"
                       "       AS PatientName, p.HospNum, p.RoomID, p.Age, m.Sex, c.Description AS CivilStatus"
                       "  FROM PATIENT_DATA..tbPatient p JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum"
                       "  LEFT JOIN BUILD_FILE..tbCoCivilStatus c ON c.CivilStatusID = m.CivilStatusID"
                       " WHERE p.IDNum = ?"),
        {Value(admission)});
    if (!in.isEof()) {
        h.patientName = in.field(u"PatientName").toString();
        h.hospitalNumber = in.field(u"HospNum").toString();
        h.room = in.field(u"RoomID").toString();
        h.age = in.field(u"Age").toString();
        h.sex = in.field(u"Sex").toString();
        h.civilStatus = in.field(u"CivilStatus").toString();
        return h;
    }
    const Recordset out = db.execute(
        QStringLiteral("SELECT RTRIM(m.LastName) || ' ,' || RTRIM(m.FirstName) || ' ' || RTRIM(IFNULL(m.MiddleName, ''))"
                       "       AS PatientName, o.HospNum, m.BirthDate, m.Sex, c.Description AS CivilStatus, GETDATE() AS Today"
                       "  FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum"
                       "  LEFT JOIN BUILD_FILE..tbCoCivilStatus c ON c.CivilStatusID = m.CivilStatusID"
                       " WHERE o.IDNum = ?"),
        {Value(admission)});
    if (!out.isEof()) {
        h.patientName = out.field(u"PatientName").toString();
        h.hospitalNumber = out.field(u"HospNum").toString();
        h.room = QStringLiteral("ER/OPD");
        h.age = Quorvant::ageText(out.field(u"BirthDate").toDateTime().date(), out.field(u"Today").toDateTime().date());
        h.sex = out.field(u"Sex").toString();
        h.civilStatus = out.field(u"CivilStatus").toString();
    }
    return h;
}

bool Labresultviewer::Show_Results()
{
    trace("Show_Results");
    if (!m_connection)
        throw ComponentError(QStringLiteral("%1 cannot serve Show_Results: SQLConnection has not been set.").arg(progId()));
    if (!m_presenter)
        throw ComponentError(QStringLiteral("%1 cannot serve Show_Results: it has no way to show a document.").arg(progId()));
    Connection &db = *m_connection;
    const bool printDirectly = m_autoPrint && m_viewMode == 1;
    // What the caller gave holds for this call alone.
    const bool headerGiven = m_headerGiven;
    m_headerGiven = false;
    const bool fromRecordset = m_exams.has_value();

    QString caption, subject;
    Recordset rows;
    try {
        rows = resultsToShow(db, caption, subject);
    } catch (...) {
        m_exams.reset();
        throw;
    }
    m_exams.reset();
    if (rows.isEmpty()) {
        if (m_viewMode != 1)
            Dialogs::current().message(QStringLiteral("There is no released laboratory result to show for this %1.")
                                           .arg(fromRecordset                       ? QStringLiteral("patient")
                                                : !trimBlanks(m_requestNum).isEmpty() ? QStringLiteral("request")
                                                                                      : QStringLiteral("charge slip")),
                                       QStringLiteral("Message"), Dialogs::Icon::Information);
        return false;
    }

    // The admission the document is of: the one IDNumber names when it is
    // among the results', else the first result's.
    QString admission = trimBlanks(rows.value(0, u"IDNum").toString());
    for (int r = 0; r < rows.recordCount(); ++r)
        if (sameNumber(rows.value(r, u"IDNum").toString(), m_idNumber)) {
            admission = trimBlanks(rows.value(r, u"IDNum").toString());
            break;
        }
    Header header;
    if (headerGiven && sameNumber(m_idNumber, admission))
        header = {m_patientName, trimBlanks(m_hospitalNumber), trimBlanks(m_idNumber), trimBlanks(m_roomNumber), m_age, m_sex,
                  m_status};
    else
        header = lookUpHeader(db, admission);

    const Recordset hospital = db.execute(QStringLiteral("SELECT Address1 FROM PATIENT_DATA..tbHospitalInfo"));
    const Recordset user = db.execute(
        QStringLiteral("SELECT TRIM(TRIM(FirstName) || ' ' || TRIM(LastName)) AS Name FROM PASSWORD..tbpasswordmain"
                       " WHERE EmployeeID = ?"),
        {Value(trimBlanks(m_userId))});
    const ValueList values = {
        hospital.isEof() ? QString() : trimBlanks(hospital.field(u"Address1").toString()),
        subject,
        header.patientName,
        header.hospitalNumber,
        header.idNumber,
        header.room,
        header.age,
        header.sex,
        header.civilStatus,
        user.isEof() || user.field(u"Name").isBlank() ? trimBlanks(m_userId) : user.field(u"Name").toString(),
        trimBlanks(m_stationId),
    };
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\") + QString::fromLatin1(kReportFile);
    return m_presenter(path, values, rows, caption, printDirectly);
}

} // namespace Pellusk
