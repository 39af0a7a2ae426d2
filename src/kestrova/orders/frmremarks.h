// "Remarks Entry": the modal step every examination pick passes before its
// order line is written. It asks for the priority (Routine or Stat), the
// remarks, for a laboratory exam the specimen, the patient's transplant and
// dialysis status, and whether the specimen is picked up in the morning.
// The answers are left in ws.RemarksResult for the opener to copy; the
// transplant and dialysis status is also stored with the admission at once.
//
// Enter is the only way out. For a laboratory exam it refuses until a
// specimen is chosen; the STAT preset follows the exam's Stat flag, or the
// server's clock (after 17:00:00 and on Saturdays, Stat). A database call
// that fails shows its message and closes the dialog without answers; the
// opener then abandons its pick. Only Enter's save of the status that found
// the databases held by another workstation past the wait keeps the
// dialog, its answers and so the pick: it says so, and Enter tries again.
//
//     if (!askRemarks(ws, chart.admissionNumber(), code))   // code: a laboratory exam, or empty
//         return;                                          // abandoned; the dialog has said why
//     line.stat = ws.RemarksResult.RemarksStat;
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <functional>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TextArea;
class Workstation;
struct RemarksResultRecord;

class frmRemarks : public Form
{
    Q_OBJECT

public:
    // examId and deptId are the dialog's ExamID and DeptID as the opener sets
    // them before the load step runs: the laboratory exam's code and "LB", or
    // both empty for any other department.
    frmRemarks(Workstation &ws, const QString &admissionNumber, const QString &examId = {}, const QString &deptId = {},
               QWidget *parent = nullptr);

    QString ExamID() const { return mvarExamID; }
    void setExamID(const QString &id) { mvarExamID = id; }
    QString DeptID() const { return mvarDeptID; }
    void setDeptID(const QString &id) { mvarDeptID = id; }

    // True once a database call failed: the dialog said so and closed, and
    // its answers are not to be used.
    bool hasFailed() const { return m_failed; }

    static constexpr int kRoutine = 0;
    static constexpr int kStat = 1;
    static constexpr int kSchedule = 2;

    QLabel *lblExam;
    ControlArray<QRadioButton> Option1{QStringLiteral("Option1")}; // (0) Routine, (1) Stat, (2) Schedule
    QCheckBox *chkAMPickUp;
    ControlArray<QLabel> lblSpecimen{QStringLiteral("lblSpecimen")}; // (0) caption, (1) the chosen specimen
    QPushButton *cmdSpecimen;
    QLabel *lblTransplant;
    QComboBox *cboTransplant;
    QLabel *lblDialysis;
    QComboBox *cboDialysis;
    QLabel *lblRemarks;
    TextArea *txtRemarks;
    QPushButton *Command1;
    QFrame *Picture1;
    QLabel *lblHeading;
    FlexGrid *mshflexSpecimen;
    QLabel *lblLBExamID;
    QGroupBox *Frame1;
    QDateEdit *DTPicker1;
    QTimeEdit *DTPicker2;
    QLabel *Label1;
    QLabel *Label2;

    // Sets SpecimenCode and MultipleSpecimens; returns the text of the
    // specimen box ("None" without specimens, empty while several wait for
    // a choice).
    QString Get_LabSpecimen(const QString &examCode);
    // Presets and locks the Routine and Stat options for a laboratory exam.
    void Set_StatOption(const QString &labExamCode);
    void Save_TransplantInfo();
    // Reads the stored status into the remarks answers; false when the
    // patient has no row for it.
    bool Get_TransplantInfo();

    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void chkAMPickUp_Click();
    void Command1_Click();

protected:
    void load() override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void resetSpecimenList();
    void showSpecimenList();
    void selectOption(int index);
    enum class OnLock { GiveUp, KeepForRetry };
    bool runGuarded(const std::function<void()> &work, OnLock onLock = OnLock::GiveUp);

    Workstation &m_ws;
    QString m_admissionNumber;
    QString mvarExamID;
    QString mvarDeptID;
    bool m_done = false;
    bool m_failed = false;
};

// Opens the remarks dialog for one pick and waits until it has closed. A
// laboratory exam (labExamCode given) runs its specimen and STAT logic; with
// an empty code the specimen box and its button are disabled. False when a
// database call of the dialog failed: it has shown why, and the pick is to
// be abandoned.
bool askRemarks(Workstation &ws, const QString &admissionNumber, const QString &labExamCode, QWidget *owner = nullptr);

// The transplant and dialysis texts the dialog presets its combos from and
// the request forms print, from their codes (trimmed): transplant "0"
// Non_Transplant, "1" Transplant; dialysis "0" None, "1" Pre-Dialysis, "2"
// Post-Dialysis. Any other code leaves its text as it was.
void setTransplantDialysisTexts(RemarksResultRecord &answers, const QString &transplantCode, const QString &dialysisCode);
