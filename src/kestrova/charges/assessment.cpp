/*
 * Turns an assessed person and a grid line into the arguments of a stored procedure, and lays out
 * and shows the slip of an assessment. Recording opens no transaction, so the caller must wrap all
 * lines of one number in its own. Printing passes the database only that number, so the lines must
 * be recorded first.
 */
#include "assessment.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

ValueList AssessmentSlipValues::values() const
{
    ValueList v;
    // The report receives these by position, so the order here must follow its parameters.
    for (const QString *text :
         {&AssessNum, &AssessDate, &PatientName, &IDNum, &HospNum, &RoomID, &AssessTime, &AccountNo, &Station})
        v.append(Value(*text));
    return v;
}

namespace charges {

ValueList assessmentEntryOf(const AssessedPerson &who, const QString &number, const AssessmentLine &line)
{
    // Positional as well. Quantity and amount go as the grid's text, and ServerNow is the same for
    // each line of a save.
    return {Value(who.HospNum),
            Value(who.IDNum),
            Value(who.Name),
            Value(values::formatDateTime(who.ServerNow, values::DateForm::DateTimeAmPm)),
            Value(line.itemCode),
            Value(line.quantity),
            Value(number),
            Value(line.amount),
            Value(who.UserID),
            Value(line.department),
            Value(who.RequestDoctorCode),
            Value(who.RequestDoctorName)};
}

void Record_AssessmentLine(Workstation &ws, const AssessedPerson &who, const QString &number,
                           const AssessmentLine &line)
{
    ws.connection().call(QStringLiteral("STATION..sp_ZTK_AssessmentEntry"), assessmentEntryOf(who, number, line));
}

void stampSlip(AssessmentSlipValues &slip, const QDateTime &moment)
{
    // Date and time come from one moment, so they cannot fall on either side of midnight.
    slip.AssessDate = values::formatDateTime(moment, values::DateForm::Date);
    slip.AssessTime = values::formatDateTime(moment, values::DateForm::TimeAmPm);
}

void Print_AssessmentSlip(Workstation &ws, const AssessmentSlipValues &slip, const QString &caption)
{
    ws.connection().call(QStringLiteral("STATION..sp_ZTK_PrintAssessment"), {Value(values::trimBlanks(slip.AssessNum))});
    ReportService &reports = ws.Reports();
    reports.Open_Report(QString::fromLatin1(kAssessmentSlipReport), slip.values());
    // Without a current report there is nothing to show, and the viewer is skipped.
    if (reports.CurrentReport())
        reports.Show_Report(false, caption, false);
}

} // namespace charges
