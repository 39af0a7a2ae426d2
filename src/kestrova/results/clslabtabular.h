// clsLabTabular: an admission's laboratory results laid out as a table of
// exams by day, the second grid of the chart's Laboratory tab. Below the
// heading row, each laboratory section takes a heading row with its name,
// then one row an exam: " " and the exam's name, its normal values, one
// column a day from the first result's day on (that day's results, ", "
// between them), and the exam's code in a last, hidden column. Columns 0
// and 1 stay in place while the days scroll; a day without any result is
// hidden.
//
//     clsLabTabular &tabular = clsLabTabular::shared(ws);   // LabTabular
//     tabular.setAdmissionNumber(txtId->text());
//     tabular.Load_Results(*mshflexLabTabular);
//     const bool hasExamRow = !mshflexLabTabular->textMatrix(2, 0).isEmpty();
//
// The rows come in the order STATION..sp_Nurse_GetPatient_LabResult_NormalValues
// gives them, which keeps a section's rows together and within it an exam's.
#pragma once

#include <QString>

class FlexGrid;
class Value;
class Workstation;

class clsLabTabular
{
public:
    // Widths in twips.
    static constexpr int kExamWidth = 3500;
    static constexpr int kNormalValuesWidth = 2000;
    static constexpr int kDayWidth = 800;
    // The grid's background once it holds results (&H00C0C0FF&).
    static constexpr unsigned kBackColor = 0x00C0C0FFu;

    explicit clsLabTabular(Workstation &ws);

    // The workstation's one instance (LabTabular), made on its first use.
    static clsLabTabular &shared(Workstation &ws);

    // Kept for the component's callers; nothing reads it.
    const QString &LabExamID() const { return m_labExamId; }
    void setLabExamID(const QString &id) { m_labExamId = id; }
    // The admission whose results Load_Results shows, as the chart's box
    // holds it; the queries trim it.
    const QString &AdmissionNumber() const { return m_admissionNumber; }
    void setAdmissionNumber(const QString &number) { m_admissionNumber = number; }

    // Replaces everything the grid showed with the admission's results. A
    // failing query raises DatabaseError before the grid is touched.
    void Load_Results(FlexGrid &grid);

    // A result as its day's cell shows it: a number in its shortest form
    // without a zero before the point (.85), anything else trimmed.
    static QString resultText(const Value &result);

private:
    Workstation &m_ws;
    QString m_labExamId;
    QString m_admissionNumber;
};
