// One laboratory request of either of two kinds: a cytology examination
// request or a surgical pathology consultation request. The nurse chooses
// the kind and types the clinical details; the patient's identity, room and
// physician stand in locked boxes that the opener fills (the form looks
// nothing up). Save and Print takes a control number from the laboratory,
// saves the request under it and prints the kind's request form at once.
// Taking the number and saving are one transaction: a failed save uses no
// number and prints nothing.
//
//     frmCytology form(ws, /*editMode*/ false, owner);   // its load runs here
//     form.txthospNum->setText(hospitalNumber); ...      // the patient boxes
//     Dialogs::current().showModal(form);                // closes through cmdClose only
#pragma once

#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class TextArea;
class TextBox;
class Workstation;

class frmCytology : public Form
{
    Q_OBJECT

public:
    // editMode: the opener's EditMode, read once by the load.
    explicit frmCytology(Workstation &ws, bool editMode = false, QWidget *parent = nullptr);
    ~frmCytology() override;

    bool EditMode() const { return m_editMode; }
    void setEditMode(bool on) { m_editMode = on; }

    static constexpr int kCytology = 0;
    static constexpr int kSurgical = 1;

    QGroupBox *Frame2;
    QComboBox *cboFormType; // (0) cytology, (1) surgical pathology
    QGroupBox *Frame1;
    QComboBox *cboPatientType;
    TextBox *txtIDNum;

    QGroupBox *fraDemoGraphics;
    TextBox *txthospNum, *txtName, *txtAge, *txtSex, *txtRoom, *txtWard;
    TextBox *txtdrID, *txtdrName, *txtControlNum, *txtCompany;

    QGroupBox *fraCytology;
    TextBox *txtSpecimen;
    QCheckBox *PreCytology;
    QDateEdit *dtpPreCytology;
    TextArea *txtHistory;
    TextBox *txtXRFindings, *txtImpression, *txtRemarks;

    QGroupBox *fraSurgical;
    TextBox *txtTissue, *txtOperationType, *txtOperationFindings, *txtPreOperartion, *txtPrexrDate;
    TextBox *txtMestrualHistory, *txtPastDieseases, *txtClincalDiag, *txtQuestions;

    QGroupBox *fraControls;
    QPushButton *cmdSave;
    QPushButton *cmdClose;

    void Clear_CytologyFields();
    // txtQuestions keeps its text.
    void Clear_SurgicalFields();
    // txtdrName, txtCompany, txtControlNum and txtIDNum keep their texts.
    void Clear_PatientFields();

    // Shows the frame of the kind (0 cytology, 1 surgical); any other index
    // changes nothing.
    void Show_RequestFrame(int index);

    void cmdSave_Click();
    void cmdClose_Click();

protected:
    void load() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPatientFields();
    void buildCytologyFields();
    void buildSurgicalFields();
    void Fill_PatientTypes();
    void Fill_FormTypes();
    // Takes the control number and saves the request in one transaction;
    // false (the nurse told why) when it failed.
    bool saveRequest(int kind);
    void Print_CytologyForm(int kind);

    Workstation &m_ws;
    bool m_editMode = false;
    bool m_closing = false;
    bool m_focusControlNumber = false;
};
