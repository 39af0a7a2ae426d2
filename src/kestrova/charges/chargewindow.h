// What the two charge screens share: Post Charges (frmCharge), which
// charges the chart's patient, and Recievable Update (frmRecievable), which
// posts late charges to a patient chosen in its own finder. Both are a
// maximised child of the main window in which a nurse charges medicines
// and supplies drawn from a department's store and the services of the
// departments and of the unit, posts them under one charge slip, prints
// the slip, and lists, reprints and (under a supervisor) cancels what was
// posted to the stay.
//
// The nurse types a department code (column 1) and an item code or the
// first letters of a name (column 2) into the keyed entry grid: a
// department with a store looks the item up through the drug component
// (the supply pick list first for letters), any other through the code
// search; the line is priced by the room class or OPD rate type, and the
// unit's procedures of section "PRC" ask the fee mark-up.
//
// The one idea to hold: a screen is this window plus what it differs in,
// given as EntryRules (how a line is looked up) and as the virtual members
// below (whose patient, what a save asks first, what each posted line
// writes, what the slip prints). Save signs the nurse in and posts every
// complete line in one transaction under one new slip number: a failure
// takes back every line and keeps the grid.
#pragma once

#include "chargeslip.h"

#include "kestrova/orders/keyedentrygrid.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QList>
#include <QStringList>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class ChargeWindow : public Form
{
    Q_OBJECT

public:
    ~ChargeWindow() override;

    // Command1 elements both screens have; each screen adds its own.
    static constexpr int kSave = 0, kIgnore = 1, kExit = 2, kDelete = 4;
    static constexpr int kReprint = 0, kCancel = 1;
    static constexpr int kDepartmentLabels = 9;

    // ---- header; all locked but txtStatus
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
    ControlArray<QPushButton> Command1{QStringLiteral("Command1")};

    // ---- posted charges
    QGroupBox *fraList;
    FlexGrid *mshflexList;
    TextBox *txtMessage;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")};    // Re-print, Cancel
    QLabel *lblNote;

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
    virtual void Command1_Click(int index);
    void cmdOption_Click(int index);
    void Save();
    void Get_Charges();
    void Reprint();
    void Cancel();
    virtual void Delete();

    // The rows of the grid as lines (complete ones only when asked).
    QList<ChargeLine> chargeLines(bool completeOnly) const;

protected:
    // Where the screens differ in looking a line up.
    struct EntryRules
    {
        bool asksPostedToday = true;    // an item posted today is questioned
        bool stopsOnEmptyPick = true;   // nothing picked from the supply list ends the lookup silently
        bool keepsTypedQuantity = true; // a service keeps a quantity typed earlier on the row
        bool fillsORSection = true;     // the unit's services carry their OR section
        QString stockARSection;         // the AR-code section of a stock line; empty: the unit code
        QString stockARMode = QStringLiteral("1");
    };

    ChargeWindow(Workstation &ws, const char *name, const QString &caption, double fontPoints, EntryPolicy policy,
                 EntryRules rules, QWidget *parent);

    // A fresh grid, no slip number taken, the posted list disabled.
    void load() override;

    // A button of the row under the entry grid (twips).
    QPushButton *addButton(int index, const QString &caption, int left, int width);

    // ---- what the screens differ in
    virtual QString unitCode() const = 0;
    // "I" or "O": the patient kind the postings and the cancel send.
    virtual QString patientType() const = 0;
    // The third value of the posted-charges list's procedure.
    virtual QString listCaller() const = 0;
    // What a save does once signed, before its transaction: by default the
    // server time, which every line then carries.
    virtual void prepareSave();
    // One complete line inside the save's transaction: by default its stock
    // card and slip row, or its charge.
    virtual void postLine(ChargePosting &post, const ChargeLine &line);
    // The slip's values at the save; a reprint changes the date, nurse and
    // copy mark.
    virtual ChargeSlipValues slipValues(const QString &slip) const;
    // The posted list was filled; hasRows when it lists anything.
    virtual void listFilled(bool hasRows) = 0;
    // A cancel of a listed line begins.
    virtual void cancelStarted() = 0;
    // The moment a cancelled service is written with; by default none, so
    // the cancel's own server time.
    virtual QDateTime serviceCancelMoment(const PostedCharge &charge) const;

    bool Has_UnitRow() const;

    Workstation &m_ws;
    bool m_rowDeleted = false; // the delete button's Yes took a row

private:
    Commit Lookup_ChargeItem(KeyedEntryGrid &grid, int row);
    Commit Lookup_StockItem(int row);
    Commit Lookup_ServiceItem(int row);
    QString Get_ServiceRate(int row);
    void Apply_FeeMarkUp(int row, const QString &rateClass);
    void Refresh_PatientRecord();

    bool signInToSave();
    bool postSlip(ChargePosting &post, const QList<ChargeLine> &lines);
    PostedCharge postedCharge(int listRow) const;
    QStringList departmentTexts() const;

    EntryRules m_rules;
};
