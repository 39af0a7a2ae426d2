// The discharge of an admission by the patient-search component: the one
// write the component makes. It checks what it is given before it writes,
// so a refused discharge leaves the admission as it was.
#include "patientsearch.h"

#include "componenterror.h"

#include "platform/data/connection.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

namespace Quorvant {

namespace {

// Leaves by exception, so the code after a check may rely on it, as the later uses of *moment do.
[[noreturn]] void refuse(const QString &why)
{
    throw ComponentError(QStringLiteral("Quorvant.clsPatientSearch.Admission.DischargePatient: ") + why);
}

// Empty, or one of the codes "1" to the last.
void checkCode(const QString &code, int last, const char *what)
{
    if (code.isEmpty())
        return;
    bool ok = false;
    const int n = code.toInt(&ok);
    // The size test refuses texts such as "01", which converts to 1 but is not the code itself.
    if (!ok || n < 1 || n > last || code.size() != 1)
        refuse(QStringLiteral("the %1 code \"%2\" is not one of 1 to %3.").arg(QLatin1String(what), code).arg(last));
}

} // namespace

// Refusals leave by exception, so a normal return is true. The two reference arguments are written
// after the UPDATE; a refused discharge hands them back unchanged.
bool AdmissionFile::DischargePatient(const QString &admissionNumber, QString &dischargeDate, const QString &resultCode,
                                     const QString &dispositionCode, const QString &employeeCode, const QString &room,
                                     QString &attendingDoctorCode)
{
    const QString idNum = values::trimBlanks(admissionNumber);
    const QString result = values::trimBlanks(resultCode);
    const QString disposition = values::trimBlanks(dispositionCode);
    const QString employee = values::trimBlanks(employeeCode);
    const std::optional<QDateTime> moment =
        values::parseDateTime(values::trimBlanks(dischargeDate), values::DateForm::DateTimeAmPm);
    if (!moment)
        refuse(QStringLiteral("the discharge date \"%1\" is not a date and time.").arg(dischargeDate));
    checkCode(result, 5, "result");
    checkCode(disposition, 6, "disposition");
    if (employee.isEmpty())
        refuse(QStringLiteral("no employee discharges the patient."));

    Connection &db = m_owner.connection("DischargePatient");
    const Recordset rs = db.execute(
        QStringLiteral("SELECT DischDate, AttendingDr1, AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {Value(idNum)});
    // The row must exist before its fields are read, so this test comes ahead of the two that look
    // at the dates.
    if (rs.isEof())
        refuse(QStringLiteral("there is no admission %1.").arg(idNum));
    if (!rs.field(u"DischDate").isNull())
        refuse(QStringLiteral("the admission %1 is already discharged.").arg(idNum));
    const QDateTime admitted = rs.field(u"AdmDate").toDateTime();
    // An admission without a valid AdmDate skips this comparison. A discharge at the very moment
    // of admission passes.
    if (admitted.isValid() && *moment < admitted)
        refuse(QStringLiteral("the discharge date is before the admission."));

    // The doctor given by the caller wins; a blank one falls back to the admission's AttendingDr1.
    QString doctor = values::trimBlanks(attendingDoctorCode);
    if (doctor.isEmpty())
        doctor = values::trimBlanks(rs.field(u"AttendingDr1").toString());
    // The WHERE repeats the DischDate test, so a date already in the row is not overwritten.
    // NULLIF stores a blank code, room or doctor as NULL; the employee needs none, as a blank one
    // was refused above. The values must stay in the order of the question marks.
    db.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient"
                              "   SET DischDate = ?, ResultID = NULLIF(?, ''), DispositionID = NULLIF(?, ''),"
                              "       DischargedBy = ?, DischargeRoomID = NULLIF(?, ''), DischargeDoctor = NULLIF(?, '')"
                              " WHERE IDNum = ? AND DischDate IS NULL"),
               {Value(*moment), Value(result), Value(disposition), Value(employee), Value(values::trimBlanks(room)),
                Value(doctor), Value(idNum)});
    // Written back in the form it was parsed with, so the caller gets the stored moment in uniform
    // text.
    dischargeDate = values::formatDateTime(*moment, values::DateForm::DateTimeAmPm);
    attendingDoctorCode = doctor;
    // Needed only when this object holds the admission just discharged; another admission's number
    // leaves it alone.
    if (IDNum.compare(idNum, Qt::CaseInsensitive) == 0)
        Refresh();
    return true;
}

} // namespace Quorvant
