// Post Charges: a maximised child of the main window in which a nurse
// charges the chart's patient for medicines and supplies drawn from a
// department's store and for the services of the departments and of the
// unit, posts them under one charge slip, prints the slip, and lists,
// reprints and (under a supervisor) cancels what was posted.
//
// The nurse types a department code (column 1) and an item code or the
// first letters of a name (column 2) into the keyed entry grid: a
// department with a store looks the item up through the drug component
// (the supply pick list first for letters), any other through the code
// search; the line is priced by the room class or OPD rate type, the
// unit's procedures of section "PRC" ask the fee mark-up, and an item
// posted today or already on the slip is refused or questioned.
//
// Save signs the nurse in, asks the requesting doctor when a line is the
// unit's own, and posts every complete line in one transaction under one
// new slip number: a failure takes back every line and keeps the grid.
//
//     frmCharge &charge = ws.forms().get<frmCharge>(ws);   // load runs here
//     charge.Fill_FromChart("POST CHARGES", labels, "ZTK", {{"txtId", "260400"}, ...});
//     charge.Show_Window();
#pragma once

#include "chargeslip.h"

#include "kestrova/orders/keyedentrygrid.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QList>
#include <QPair>
#include <QStringList>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TextBox;
class Workstation;

class frmCharge : public Form
{
    Q_OBJECT

public:
    explicit frmCharge(Workstation &ws, QWidget *parent = nullptr);
    ~frmCharge() override;

    static constexpr int kSave = 0, kIgnore = 1, kExit = 2, kList = 3, kDelete = 4;
    static constexpr int kReprint = 0, kCancel = 1;

    // ---- header, filled by the chart; all locked but txtStatus
    QGroupBox *fraHeader;
    TextBox *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted,
        *txtDateDischarged, *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet,
        *txtDiagnosis;

    // ---- entry
    QGroupBox *fraCharges;
    KeyedEntryGrid *entry;
    FlexGrid *mshflexEntry;
    TextBox *txtEntry;
    QGroupBox *fraMessage;
    QLabel *lblMessage;
    QGroupBox *fraDept;
    ControlArray<QLabel> lblDepartment{QStringLiteral("lblDepartment")}; // (0) to (8)
    QLabel *lblDeptCode; // the unit code; hidden
    ControlArray<QPushButton> Command1{QStringLiteral("Command1")};      // Save, Ignore, Exit, List, Delete
    QGroupBox *fraStat;                                                   // hidden, disabled
    ControlArray<QRadioButton> optStat{QStringLiteral("optStat")};       // (0) YES, (1) NO
    QPushButton *cmdCDF;                                                  // hidden, disabled

    // ---- posted charges
    QGroupBox *fraList;
    FlexGrid *mshflexList;
    TextBox *txtMessage;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")};    // Re-print, Cancel
    QLabel *lblNote;

    static constexpr int kDepartmentLabels = 9;
    // What the chart's Post Charges puts in before it shows the window: the
    // caption, the department labels (one a charging code, at most nine),
    // the unit code and the text of the header boxes by name.
    void Fill_FromChart(const QString &caption, const QStringList &departments, const QString &unitCode,
                        const QList<QPair<QString, QString>> &boxes);
    // Shows the window maximised in the main window (modeless).
    void Show_Window();

    // ---- members of the screen
    bool CheckDepartment(const QString &code) const;
    // Sets ItemLocation for a department with a store (True); a service
    // department clears it (False); an unknown code leaves it (False).
    bool Check_LocationID(const QString &department);
    bool Check_Code(const QString &code) const;
    bool CompleteRow(int row) const;

    // ---- buttons and list
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void Save();
    void Get_Charges();
    void Reprint();
    void Cancel();
    void Delete();
    void Apply_StatSurcharge();

    // The rows of the grid as lines (complete ones only when asked).
    QList<ChargeLine> chargeLines(bool completeOnly) const;

protected:
    void load() override;

private:
    Commit Lookup_ChargeItem(KeyedEntryGrid &grid, int row);
    Commit Lookup_StockItem(int row);
    Commit Lookup_ServiceItem(int row);
    QString Get_StockPrice() const;
    QString Get_ServiceRate(int row);
    void Apply_FeeMarkUp(int row, const QString &rateClass);
    void Refresh_PatientRecord();

    bool Has_UnitRow() const;
    bool signInToSave();
    bool postSlip(ChargePosting &post, const QList<ChargeLine> &lines);
    ChargeSlipValues slipValues(const QString &slip) const;
    PostedCharge postedCharge(int listRow) const;
    void setListButtons(bool visible);
    QStringList departmentTexts() const;
    QString unitCode() const;
    QString patientType() const;

    Workstation &m_ws;
    bool m_rowDeleted = false; // the delete button's Yes took a row
};
