// Request entry: a modal keyed-entry window in which the nurse orders the
// exams of one department by code or by the first letters of the name:
// laboratory (LB), x-ray (XR), ultrasound (US), MRI (MI) or the centre for
// women (WC). Enter in the code column looks the exam up through the code
// search, prices it at the rate of the patient's room class, refuses it when
// it is in another row, already in the chart's order grid for the
// department, pending or processed today (and not to be repeated), applies
// the laboratory profile rules, and asks the remarks dialog. Accept copies
// the rows into the chart's order grid and the window's profile rows into
// the chart's profile grid; the order is saved later by the chart's save.
// The window writes nothing to the database.
//
// Profiles: the window's profile grid holds exactly the members of the
// profiles its rows order, once each. A profile replaces the members already
// typed in the window or ordered in the chart (with a warning) and is then
// ordered itself; a row deleted by the Delete button or F3, or given another
// code, takes its profile's members with it.
//
//     frmRequest entry(ws, orderArea);          // the chart's order area
//     entry.setWindowTitle(frmRequest::captionOf("LB"));
//     entry.txtDept->setText("LB");
//     Dialogs::current().showModal(entry);      // returns once Accept or Exit unloaded it
#pragma once

#include "keyedentrygrid.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class SendRequestsPage;
class TextBox;
class Workstation;

class frmRequest : public Form
{
    Q_OBJECT

public:
    frmRequest(Workstation &ws, SendRequestsPage &orders, QWidget *parent = nullptr);
    ~frmRequest() override;

    // The caption the openers give the window for a department code
    // ("Laboratory Request Entry"); empty for a code it does not serve.
    static QString captionOf(const QString &department);

    static constexpr int kAccept = 0;
    static constexpr int kExit = 1;
    static constexpr int kDelete = 2;

    QGroupBox *fraReq;
    QGroupBox *fraMessage;
    KeyedEntryGrid *entry;
    FlexGrid *mshflexEntry;
    TextBox *txtEntry;
    QLabel *lblMessage;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")}; // (0) Accept, (1) Exit, (2) Delete
    TextBox *txtDept;                // the department code the opener gives; hidden
    FlexGrid *mshflexProfileList;    // the members of the profiles ordered here; hidden

    // True when the exam already stands in the chart's order grid under
    // this window's department.
    bool Check_Code_Exist(const QString &code) const;

    void cmdOption_Click(int index);

private:
    struct Exam;

    Commit Lookup_Code(KeyedEntryGrid &grid, int row);
    Commit lookup(int &row, const QString &department);
    bool findExam(const QString &department, const QString &typed, Exam &exam);
    // The profile rules of a laboratory code: false when the row is refused.
    bool passesProfileRules(int &row, const QString &code);
    void removeEntryMembers(int &row);
    void clearRow(int row);
    void dropProfileRows(const QString &code);
    void Accept();
    void Transfer_ProfileList();
    QString department() const;

    Workstation &m_ws;
    SendRequestsPage &m_orders;
    bool m_rowWritten = false; // the lookup under way has written its row
};

// The three search buttons of the chart's order area and the
// other-departments list open the window this way: the caption (the
// department's own when none is given), the department's code in txtDept,
// shown modally over the order area.
void showRequestEntry(Workstation &ws, SendRequestsPage &orders, const QString &department, const QString &caption = {});
