// The heart station's result forms: every heart-station result is written on
// one form, named by a one-letter form type, and viewed as the form's report
// file, or pair of report files, each in a viewer of its own. One table
// gives each form type its files, captions and the values they are opened
// with; the Heart Station tab's View and the view of a package's
// examinations both go through it:
//
//     const QList<HeartReportCall> calls =
//         heartReportCalls(QStringLiteral(" C "), QStringLiteral("830003"), context, HeartEchoList::SingleView);
//     showHeartReports(reports, calls);   // "Carotid.rpt", then "Carotid2.rpt"
//
// A form type is compared with its blanks at both ends removed, letter for
// letter and case-sensitively; a type the table does not hold (N, T, a
// small letter, nothing) has no reports. A row without a form type is a
// package, whose examinations STATION..sp_Nurse_HS_Result_PackageExams
// lists, each viewed on its own form.
#pragma once

#include "platform/values/value.h"

#include <QList>
#include <QString>

class Connection;
class ReportService;

// What the value lists take from the chart, as it stands: the header boxes
// and the clicked row's detail boxes go untrimmed.
struct HeartViewContext
{
    QString hospitalAddress; // HospitalAddress
    QString patientName;     // txtPatient
    QString patientAddress;  // PatientAddress
    QString age;             // txtAge
    QString sex;             // txtSex
    QString room;            // txtRoom
    QString attendingDoctor; // detail box 10
    QString cardiologist;    // detail box 11
};

// The echocardiogram's values come in two orders: fifteen for the view of a
// single result, eleven for an examination of a package.
enum class HeartEchoList { SingleView, Package };

// One report to open and show: the path as the report call takes it (the
// program's Reports folder and the file), its values and its viewer's caption.
struct HeartReportCall
{
    QString path;
    ValueList values;
    QString caption;
};

// The report files of a form type, the second of a pair after the first;
// empty for a type without reports.
QList<HeartReportCall> heartReportCalls(const QString &formType, const QString &requestNumber,
                                        const HeartViewContext &context, HeartEchoList list);

// Opens and shows each report in a viewer of its own, one after the other;
// a report that fails to open is told by the report service and the next
// one is still shown. Answers how many viewers opened.
int showHeartReports(ReportService &reports, const QList<HeartReportCall> &calls);

// The examinations of a package with their form types, in the order the
// heart station processed them; a failing read raises.
struct HeartPackageExam
{
    QString formType;
    QString requestNumber;
};
QList<HeartPackageExam> heartPackageExams(Connection &connection, const QString &admissionNumber,
                                          const QString &requestNumber);
