// The laboratory request form: the exams of one laboratory request with the
// patient's particulars, printed from the report LabRequestForm.RPT after an
// order save with laboratory lines, and again, from the posted exams of a
// charge slip, by LabRequestForm_Reprint.RPT (frmreprintlabform.h).
//
// The form's exam lines are request-form rows in the laboratory database,
// kept under the logged-in user: each preparation deletes that user's rows
// and saves its own, so they always hold the form the user printed last.
// Both reports read them back by the user and take the same eighteen values.
//
//     // after the order save has committed
//     Prepare_LabRequestForm(ws, chart.chartPatient());   // throws DatabaseError
#pragma once

#include "platform/values/value.h"

#include <QList>
#include <QString>

class Connection;
class Workstation;
struct ChartPatient;

// LABORATORY..Lab_SaveRequestForm, its arguments in order.
struct LabRequestFormRow
{
    QString FormKind = QStringLiteral("NS"); //  1
    QString ExamID;                          //  2
    QString SpecimenID;                      //  3
    QString UserID;                          //  4 the logged-in user
    QString SectionID;                       //  5
    QString Nurse;                           //  6
    QString IsStat;                          //  7 "Y" STAT
    QString AccountNum;                      //  8
    QString RequestNum;                      //  9
    QString DoctorID;                        // 10
    QString RequestDate;                     // 11 "mm/dd/yyyy hh:mm:ss AM"
    QString PreparedBy;                      // 12 the logged-in user

    ValueList arguments() const;
};

// The eighteen values of both report files, in their order.
struct LabRequestFormParameters
{
    QString Address, Phone, HospNum, IDNum, PatientName, Age, Sex, Room, Accommodation;
    QString FormNumber;
    QString Unused;
    QString Priority; // "STAT" / "ROUTINE"
    QString Transplant, Dialysis, Doctor, PatientClass, UserID, Section;

    static constexpr int kValues = 18;
    ValueList values() const;

    // What both forms take alike: the hospital's address and phone, the
    // chart's patient, the transplant and dialysis texts, the logged-in user.
    static LabRequestFormParameters forChart(Workstation &ws, const ChartPatient &chart);
};

// "STAT" for a trimmed "Y", else "ROUTINE".
QString labPriority(const QString &statFlag);

// Deletes the user's request-form rows and saves these in their order.
void saveLabRequestFormRows(Connection &connection, const QString &employeeCode, const QList<LabRequestFormRow> &rows);

// Reads the save's laboratory lines back (by the admission, the user and
// SavedReferenceNum), keeps them as the user's request-form rows and shows
// the form in a report viewer. A read-back without lines prints nothing and
// deletes nothing. Database failures raise DatabaseError; false when the
// report could not be opened (the report service has said why).
bool Prepare_LabRequestForm(Workstation &ws, const ChartPatient &chart);

// The form of the rows saved last, its priority and section from the last
// line; shown in a new viewer, "LABORATORY REQUEST FORM". False when the
// report could not be opened.
bool Print_LabRequestForm(Workstation &ws, const ChartPatient &chart, const QString &statFlag, const QString &section);
