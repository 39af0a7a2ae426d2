/*
 * Turns the laboratory lines of a saved request into rows kept under the user and opens the
 * printed form on them. Prepare_LabRequestForm refreshes the remark texts, reads the lines back,
 * saves them as rows and hands the flag and section of the last one to Print_LabRequestForm. The
 * workstation carries what they share, so its reference number, requesting doctor and server time
 * must be set beforehand. The rows are committed before the report opens and stay saved when it
 * cannot be opened.
 */
#include "labrequestform.h"

#include "frmremarks.h"
#include "orderhost.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

ValueList LabRequestFormRow::arguments() const
{
    // The procedure gets its arguments by position, so the order of this list matters. A field
    // left unset still goes out as an empty text and keeps the later ones in place.
    ValueList out;
    for (const QString *text : {&FormKind, &ExamID, &SpecimenID, &UserID, &SectionID, &Nurse, &IsStat, &AccountNum,
                                &RequestNum, &DoctorID, &RequestDate, &PreparedBy})
        out << Value(*text);
    return out;
}

ValueList LabRequestFormParameters::values() const
{
    ValueList out;
    // This only reserves room; the number of values comes from the list below, so a new field
    // means changing both. Unused holds the eleventh place, and without it Priority and all after
    // it would move up by one.
    out.reserve(kValues);
    for (const QString *text : {&Address, &Phone, &HospNum, &IDNum, &PatientName, &Age, &Sex, &Room, &Accommodation,
                                &FormNumber, &Unused, &Priority, &Transplant, &Dialysis, &Doctor, &PatientClass, &UserID,
                                &Section})
        out << Value(*text);
    return out;
}

LabRequestFormParameters LabRequestFormParameters::forChart(Workstation &ws, const ChartPatient &chart)
{
    // Accommodation, FormNumber, Priority, Doctor, PatientClass and Section stay empty here for
    // the caller to fill.
    LabRequestFormParameters p;
    p.Address = ws.HospitalSettings.HospitalAddress;
    p.Phone = ws.HospitalSettings.HospitalPhone;
    p.HospNum = chart.hospitalNumber;
    p.IDNum = chart.admissionNumber;
    p.PatientName = chart.patientName;
    p.Age = chart.age;
    p.Sex = chart.sex;
    p.Room = chart.room;
    p.Transplant = ws.RemarksResult.TransplantText;
    p.Dialysis = ws.RemarksResult.DialysisText;
    p.UserID = ws.CurrentUser().EmployeeCode();
    return p;
}

QString labPriority(const QString &statFlag)
{
    // The comparison is case-sensitive: " Y " gives STAT, while "y", "N" and an empty flag give
    // ROUTINE.
    return values::trimBlanks(statFlag) == u"Y" ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

void saveLabRequestFormRows(Connection &connection, const QString &employeeCode, const QList<LabRequestFormRow> &rows)
{
    // The form printed before stays whole unless the new one is saved whole.
    Transaction tx(connection);
    // The cleanup runs even for an empty list, which then leaves the user without rows once
    // committed.
    connection.call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {Value(employeeCode)});
    for (const LabRequestFormRow &row : rows)
        connection.call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"), row.arguments());
    tx.commit();
}

bool Prepare_LabRequestForm(Workstation &ws, const ChartPatient &chart)
{
    using values::trimBlanks;
    RemarksResultRecord &answers = ws.RemarksResult;
    // Rebuilds the texts from the present codes now, because forChart later copies the texts and
    // not the codes.
    setTransplantDialysisTexts(answers, answers.TransplantCode, answers.DialysisCode);

    const QString employee = ws.CurrentUser().EmployeeCode();
    const Recordset lines = ws.connection().call(
        QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
        {Value(trimBlanks(chart.admissionNumber)), Value(trimBlanks(employee)), Value(trimBlanks(ws.SavedReferenceNum))});
    if (lines.isEmpty())
        return true;

    QList<LabRequestFormRow> rows;
    for (int r = 0; r < lines.recordCount(); ++r) {
        LabRequestFormRow row;
        row.ExamID = lines.value(r, u"ExamID").toString();
        row.SpecimenID = lines.value(r, u"SpecimenID").toString();
        row.UserID = row.Nurse = row.PreparedBy = employee;
        row.SectionID = lines.value(r, u"SectionID").toString();
        row.IsStat = lines.value(r, u"Stat").toString();
        row.AccountNum = trimBlanks(chart.accountNumber);
        row.RequestNum = lines.value(r, u"REQUESTNUM").toString();
        row.DoctorID = ws.RequestingDoctorCode;
        // Each row formats the same ServerNow, so the rows of one form carry one request time.
        row.RequestDate = values::formatDateTime(ws.ServerNow, values::DateForm::DateTimeAmPm);
        rows << row;
    }
    saveLabRequestFormRows(ws.connection(), employee, rows);
    // The early return above ensures that rows has a last element. One flag serves the whole form:
    // lines flagged Y, Y, N print as ROUTINE.
    return Print_LabRequestForm(ws, chart, rows.last().IsStat, rows.last().SectionID);
}

bool Print_LabRequestForm(Workstation &ws, const ChartPatient &chart, const QString &statFlag, const QString &section)
{
    LabRequestFormParameters p = LabRequestFormParameters::forChart(ws, chart);
    // The in-patient text comes from the workstation's patient search, not from the chart, so that
    // search must still hold the chart's patient.
    p.Accommodation = chart.inPatient ? ws.PatientSearch().Admission.Room.Accomodation.Description
                                      : QStringLiteral("OPD/HEMODIALYSIS");
    p.FormNumber = ws.SavedReferenceNum;
    p.Priority = labPriority(statFlag);
    p.Doctor = ws.RequestingDoctorName;
    p.PatientClass = chart.inPatient ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient");
    p.Section = section;

    ReportService &reports = ws.Reports();
    reports.Open_Report(QStringLiteral("Reports\\LabRequestForm.RPT"), p.values());
    // Success is read from CurrentReport(), since the result of opening is not taken from the call
    // itself; without a report nothing is shown.
    if (!reports.CurrentReport())
        return false;
    reports.Show_Report(false, QStringLiteral("LABORATORY REQUEST FORM"), false);
    return true;
}
