// The supervisor sign-in before a posted charge or receivable is cancelled:
// the reason for the cancellation and a supervisor's user id and access
// code, checked by the hospital's directory for the unit. Made fresh for
// each showing; the caller repeats it while SupervisorUserID comes back
// empty, as with the transaction sign-in:
//
//     frmSupervisorAccessCode signIn(ws);
//     Dialogs::current().showModal(signIn);
//     if (!values::trimBlanks(ws.SupervisorUserID).isEmpty())
//         cancelWith(ws.SupervisorUserID, ws.CancelReason);   // ws.ValidatedUserName: the supervisor
//
// OK (or Enter in the access code box) runs the check. An accepted
// supervisor with no reason gets "Please Enter Remarks!" and the dialog
// stays open; it closes with both results only once a reason is there. A
// refusal closes with both results empty, and so do Escape anywhere and
// Exit. The reason is stored on one line: line breaks removed, blanks
// trimmed.
#pragma once

#include "platform/forms/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TextBox;
class Workstation;

class frmSupervisorAccessCode : public Form
{
    Q_OBJECT

public:
    explicit frmSupervisorAccessCode(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblHeading;
    QGroupBox *fraRemarks;
    QPlainTextEdit *txtRemarks;
    QLabel *lblPrompt;
    QLabel *lblUserID;
    QLabel *lblAccessCode;
    TextBox *txtUserID;
    TextBox *txtAccessCode;
    std::array<QPushButton *, 2> cmdOption; // (0) OK, (1) Exit

    void cmdOption_Click(int index);

protected:
    void load() override;
    void unload() override;

private:
    void signIn();

    Workstation &m_ws;
    bool m_completed = false; // a supervisor and a reason went to the results
};
