// What the cash assessment window and the walk-in assessment window are
// both made of: a child window of the main window in which a nurse enters
// services, stock items and doctors' fees ("MD" lines) on the keyed entry
// grid, saves them as one assessment for the cashier and prints its slip,
// and lists, reprints and revokes the assessments of the person.
//
// A department with a store looks its item up through the drug component
// (the supply pick list first for letters), "MD" a doctor through the code
// search, any other department a service of its own; how a line is priced
// and whom the assessment is for is the window's own (the virtual members).
//
// Save records every complete line under one number from the charge slip
// counter in one transaction: no sign-in, no charge, no stock movement. A
// line begun but not complete stops the save, named, so no line is lost.
//
//     class frmCashAssessment : public AssessmentWindow { ... };
//     w.Fill_Departments("Cash Assessment Entry", labels, "ZTK");
//     w.Show_Window();
#pragma once

#include "assessment.h"

#include "kestrova/orders/keyedentrygrid.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QList>
#include <QStringList>
#include <optional>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;
namespace charges {
struct StockItem;
}
namespace Dalmoret {
struct OtherRevenueEntry;
}

class AssessmentWindow : public Form
{
    Q_OBJECT

public:
    ~AssessmentWindow() override;

    static constexpr int kSave = 0, kIgnore = 1, kExit = 2, kList = 3, kDelete = 4;
    static constexpr int kReprint = 0, kRevoke = 1;
    // Columns of the assessment list read by the window.
    static constexpr int kListReference = 1, kListName = 2, kListNumber = 6, kListStatus = 11;

    // ---- entry
    QGroupBox *fraCharges;
    KeyedEntryGrid *entry;
    FlexGrid *mshflexEntry;
    TextBox *txtEntry;
    QGroupBox *fraMessage;
    QLabel *lblMessage;
    QGroupBox *fraDept;
    ControlArray<QLabel> lblDepartment{QStringLiteral("lblDepartment")}; // (0) to (8)
    QLabel *lblDeptCode;                                                  // the unit code; hidden
    ControlArray<QPushButton> Command1{QStringLiteral("Command1")};      // Save, Ignore, Exit, List, Delete

    // ---- the assessments entered
    QGroupBox *fraList;
    FlexGrid *mshflexList;
    TextBox *txtMessage;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")};    // Re-print, Cancel
    QLabel *lblNote;

    // What the opener puts in before it shows the window: the caption, the
    // department labels (one a charging code, at most nine) and the unit code.
    void Fill_Departments(const QString &caption, const QStringList &departments, const QString &unitCode);
    // Shows the window in the main window at its own size (modeless).
    void Show_Window();

    // ---- members of the screen
    bool CheckDepartment(const QString &code) const;
    // Sets ItemLocation for a department with a store (True); any other
    // code answers False and leaves it.
    bool Check_LocationID(const QString &department);
    bool Check_Code(const QString &code) const;
    bool CompleteRow(int row) const;

    // ---- buttons and list
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void Save();
    void Get_Charges();
    void Reprint();
    void Revoke();

    QList<AssessmentLine> assessmentLines(bool completeOnly) const;

protected:
    AssessmentWindow(Workstation &ws, EntryPolicy policy, const char *name, int designHeight, int entryTop,
                     QWidget *parent);

    void load() override;

    // Whom the window assesses: the numbers and name sent with every line,
    // and the admission the list and the revoke ask for.
    virtual QString hospitalNumber() const = 0;
    virtual QString admissionNumber() const = 0;
    virtual QString personName() const = 0;
    // False stops Save before anything is checked (the window says why).
    virtual bool readyToSave() { return true; }
    // The blank refusal's focus.
    virtual void focusAfterBlankSave() = 0;
    virtual double stockPrice(const charges::StockItem &item) = 0;
    // The unit price of a service; nothing leaves the line unpriced.
    virtual std::optional<double> serviceRate(const Dalmoret::OtherRevenueEntry &service) = 0;
    // The slip of the save just made, and of the list's row reprinted.
    virtual AssessmentSlipValues slipOfSave(const QString &number, const QString &name) const = 0;
    virtual AssessmentSlipValues slipOfReprint(const QString &number, int listRow) const = 0;

    Workstation &m_ws;

private:
    Commit Lookup_ChargeItem(int row);
    Commit Lookup_StockItem(int row);
    Commit Lookup_DoctorFee(int row);
    Commit Lookup_ServiceItem(int row);

    bool Has_UnitRow() const;
    // The first line begun but not complete, said; False when there is one.
    bool everyLineComplete();
    bool recordAssessment(const AssessedPerson &who, const QList<AssessmentLine> &lines, QString &number);
    void printSlip(const AssessmentSlipValues &slip, const QString &caption);
    QString unitCode() const;
    int listRow() const;
};
