// The finder of the receivables window: the unit's in-patients or
// out-patients whose accounts can still take late charges, by last name,
// hospital number or admission number, billed patients in blue and
// cash-basis patients in red. A double-click or Enter on a row makes that
// patient the current patient of the whole system (SelectedPatient) through
// the patient-search component and hides the finder.
//
// The one idea to hold: the current patient changes only with a choice
// that found its stay. A row whose admission or registration is gone says
// so and writes nothing; Close writes nothing. The finder only hides, so
// its option, search texts and list are there at the next showing; the
// receivables window unloads it with itself.
//
//     frmSearchRecievable &finder = ws.forms().get<frmSearchRecievable>(ws);
//     Dialogs::current().showModal(finder);
//     if (finder.wasChosen())
//         loadHeader(ws.SelectedPatient.SelectedIDNum);
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class Label;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TextBox;
class Workstation;
struct KeyDown;
struct KeyPress;

class frmSearchRecievable : public Form
{
    Q_OBJECT

public:
    explicit frmSearchRecievable(Workstation &ws, QWidget *parent = nullptr);
    ~frmSearchRecievable() override;

    ControlArray<QRadioButton> optPatientType{QStringLiteral("optPatientType")}; // (0) In Patient, (1) Out Patient
    ControlArray<TextBox> txtSearch{QStringLiteral("txtSearch")}; // (0) last name, (1) hospital, (2) admission number
    QPushButton *Command1; // &Search
    QPushButton *Command2; // &Close
    ControlArray<Label> lblLegend{QStringLiteral("lblLegend")}; // (1) the current row's cash-basis note
    FlexGrid *mshflexList;
    QProgressBar *pctLoading; // never shown
    QLabel *lblLoading;       // never shown
    QLabel *Image4;           // the background tile, hidden

    // The "In Patient" option.
    bool isInPatient() const;
    // The showing that ended last ended with a patient chosen.
    bool wasChosen() const { return m_chosen; }

    void Reset_PatientList();
    void Search_Patients();
    void Color_PatientRows();
    // The current row becomes the current patient; False, with "No Records
    // Found!", when its stay is not found.
    bool Choose_Patient();

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpGrid();
    bool listHasPatients() const;
    void showLegend();
    void txtSearch_KeyPress(int index, KeyPress &key);
    void mshflexList_KeyDown(KeyDown &key);

    Workstation &m_ws;
    QStringList m_captions; // of the caption row, as the format text gives them
    bool m_chosen = false;
};
