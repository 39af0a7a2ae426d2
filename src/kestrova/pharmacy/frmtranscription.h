// Pharmacy transcription notes: the nurse transcribes the medication
// orders of the chart's patient, one drug a row of the keyed entry grid
// (code, dosage, quantity, remarks), and Save sends every complete row to
// the pharmacy as one batch under a new assessment number "AS<n>".
//
// A code is looked up as in pharmacy request entry, but keeps no price for
// a generic and asks for no pending check: under the hospital's generic
// setting a generic's code makes a generic row, any other code a brand row
// with dosage "PRN" and quantity 1. The dosage is looked up in the code
// search's dosage list, which also gives the quantity (doses a day).
//
// The save is one transaction: the counter's number is taken (a number
// another workstation took meanwhile fails the save), then one note a
// complete row. A failure rolls back notes and counter alike and keeps the
// window with every row for another try.
//
//     frmTranscription notes(ws, chart, menuWindow);
//     Dialogs::current().showModal(notes);   // returns after Exit or a finished save
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class KeyedEntryGrid;
class OrderHost;
class QGroupBox;
class QLabel;
class QPushButton;
class TextArea;
class TextBox;
class Workstation;
enum class Commit;

class frmTranscription : public Form
{
    Q_OBJECT

public:
    frmTranscription(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);
    ~frmTranscription() override;

    static constexpr int kSave = 0;
    static constexpr int kExit = 1;
    static constexpr int kDelete = 2;

    QGroupBox *frame3;
    ControlArray<QLabel> lblInfo{QStringLiteral("lblInfo")};
    TextBox *txtPatient, *txtDoctor1, *txtDoctor2, *txtId, *txtPno, *txtDateAdmitted, *txtAccount, *txtAssessment,
        *txtDiagnosis, *txtRoom, *txtStatus, *txtSex, *txtAge;
    KeyedEntryGrid *entry;
    FlexGrid *mshflexEntry;
    TextBox *txtEntry;
    QGroupBox *fraOrders;
    TextArea *txtOrders;
    ControlArray<QPushButton> cmdMedOption{QStringLiteral("cmdMedOption")}; // (0) Save, (1) Exit, (2) Delete
    QPushButton *cmdListTranscription;
    QGroupBox *fraMessage;
    QLabel *lblMessage;

    void cmdMedOption_Click(int index);
    void cmdListTranscription_Click();

private:
    Commit Lookup_Code(int row);
    Commit Lookup_Dosage(int row);
    void Save();
    // The notes and the counter, in one transaction; the number taken.
    QString writeNotes();
    QString attendingDoctorCode();

    Workstation &m_ws;
    OrderHost &m_chart;
};
