// The transaction sign-in: whoever saves or cancels requests or charges
// signs with a user id and an access code, which the hospital's directory
// checks for the unit. Made fresh for each showing; it always closes after
// one check, so the caller repeats it while ValidatedUserID comes back empty:
//
//     for (;;) {
//         frmTransaction_UserValidation signIn(ws);
//         Dialogs::current().showModal(signIn);
//         if (!ws.ValidatedUserID.isEmpty())
//             break;                      // ws.ValidatedUserName is the name
//         if (Dialogs::current().message("...try again?", "Message", Dialogs::Icon::Question,
//                                        Dialogs::Buttons::YesNo) == Dialogs::Answer::No)
//             return;                     // the save is abandoned
//     }
//
// Enter in the id box moves on to the access code; Enter there runs the
// check (accepted: the trimmed id; refused: "Unauthorized User for this
// department(...)"), Escape in either box leaves without one. The typed
// access code is emptied from its box when the dialog closes.
#pragma once

#include "platform/forms/form.h"

class QLabel;
class TextBox;
class Workstation;

class frmTransaction_UserValidation : public Form
{
    Q_OBJECT

public:
    explicit frmTransaction_UserValidation(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblHeading;
    QLabel *lblPrompt;
    QLabel *lblUserID;
    QLabel *lblAccessCode;
    TextBox *txtUserID;
    TextBox *txtAccessCode;

protected:
    void load() override;
    void unload() override;

private:
    void signIn();

    Workstation &m_ws;
};
