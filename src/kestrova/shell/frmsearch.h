// The patient list, the unit's entry screen: the unit's in-patients or
// out-patients from one procedure, narrowed by one filter at a time, billed
// patients in blue and cash-basis patients in red. The row the nurse clicks
// becomes the current patient of the whole system (SelectedPatient); from
// the list the chart opens on one of three tabs, and a right-click pops up
// the main window's "&Inquiry" menu (a list without a main window has none).
//
// One patient at a time: the arrow keys move only the two numbers of the
// current patient (a row the keys reach is a chosen row: the links open
// for it as for a clicked one), so whatever hands the patient on (a chart
// link, the double-click, Enter, the inquiry pop-up) first validates the
// current row when it is not the row last validated. The chart and the reports therefore
// never get one patient's numbers with another's name and account.
//
// Other screens read two of its controls as shared state: optPatientType(0),
// the in-patient switch, and the links lblProcedures(0..2), which the chart's
// close disables before it gives the focus to mshflexList.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QStringList>

class FlexGrid;
class Label;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TextBox;
class Workstation;
struct GridMouse;
struct KeyDown;
struct KeyPress;

class frmSearch : public Form
{
    Q_OBJECT

public:
    explicit frmSearch(Workstation &ws, QWidget *parent = nullptr);
    ~frmSearch() override;

    // The chart tabs the three links open: "Send Requests / Post charges",
    // "View Clinical Results", "Clinical Summary".
    static constexpr int kLinkTabs[3] = {0, 2, 6};

    QFrame *Frame1;
    QGroupBox *Frame2;
    ControlArray<QRadioButton> optPatientType{QStringLiteral("optPatientType")}; // (0) In Patient, (1) Out Patient
    QFrame *Picture1;
    ControlArray<TextBox> txtSearch{QStringLiteral("txtSearch")}; // (0) last name, (1) hospital, (2) admission number
    QPushButton *Command1; // &Search
    QPushButton *Command2; // &Refresh
    ControlArray<Label> lblProcedures{QStringLiteral("lblProcedures")};
    Label *lblRecNum;
    ControlArray<Label> lblLegend{QStringLiteral("lblLegend")}; // (1) the current row's cash-basis note
    FlexGrid *mshflexList;
    QLabel *Image4; // the background tile, hidden

    bool isInPatientList() const;

    void Load_PatientList();
    void Color_PatientList();

    // The handlers, as the controls raise them.
    void Command1_Click();
    void Command2_Click();
    void optPatientType_Click(int index);
    void txtSearch_Change(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch_KeyDown(int index, KeyDown &key);
    void txtSearch_KeyPress(int index, KeyPress &key);
    void mshflexList_EnterCell();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void mshflexList_KeyDown(KeyDown &key);
    void mshflexList_MouseDown(const GridMouse &mouse);
    void lblProcedures_Click(int index);
    void lblProcedures_MouseMove(int index);

protected:
    void load() override;
    // A list loaded while hidden (at its first touch) enters its current
    // row once it is on the screen, as a list loaded while shown does.
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void resetGrid();
    void setGridHeader();
    bool listHasPatients() const;
    // The one-patient rule: the current row is the validated patient.
    void selectCurrentPatient();
    void clearPatientDetails();
    void openChart(int row, int tab, bool fromLink);

    Workstation &m_ws;
    QStringList m_captions; // of the caption row, as the format string gives them
    int m_validatedRow = 0; // the row the last row click validated; 0 since the list was filled
};
