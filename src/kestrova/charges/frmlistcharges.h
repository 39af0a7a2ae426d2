// The unit's charges of the current patient (the patient-list selection),
// listed on their own, one line a charged item of a slip, with what is
// left of it. Enter or a double-click on a line (or Cancel) cancels it
// under a supervisor's sign-in: a respiratory-therapy supply ("RS") goes
// back to its stockroom, and the line is cancelled on the account.
//
//     frmListCharges &list = ws.forms().get<frmListCharges>(ws);   // lists
//     list.show();
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class QLabel;
class QPushButton;
class TextBox;
class Timer;
class Workstation;
struct PostedCharge;

class frmListCharges : public Form
{
    Q_OBJECT

public:
    explicit frmListCharges(Workstation &ws, QWidget *parent = nullptr);
    ~frmListCharges() override;

    static constexpr int kCancel = 0, kExit = 1;

    QLabel *lblHeading;
    FlexGrid *mshflexList;
    TextBox *txtMessage; // "No Charges Entered........", over the grid
    QLabel *lblNote;
    ControlArray<QPushButton> cmdCancel{QStringLiteral("cmdCancel")}; // (0) Cancel, (1) Exit
    Timer *tmrTimer;     // no interval: it never ticks

    void Load_ChargeList();
    void Cancel_ListedCharge();
    void cmdCancel_Click(int index);

protected:
    void load() override;

private:
    void cancelOnAccount(const PostedCharge &charge);

    Workstation &m_ws;
};
