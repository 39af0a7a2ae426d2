// The gate of the rights editor, opened from "User Settings": the editor's
// access code, and the signed-in employee's department as the current-user
// component reports it, must both equal the installation's settings
// (RightsEditorCode, RightsEditorDeptCode). Then the editor is shown and the
// gate closes after it. A wrong code or department does nothing: no
// message, the gate stays open. Escape closes it.
//
//     frmAccessCode gate(ws);
//     Dialogs::current().showModal(gate);
//
// The settings are compared, never shown or logged; an installation without
// them never opens the editor.
#pragma once

#include "platform/forms/form.h"

class QLabel;
class TextBox;
class Workstation;

class frmAccessCode : public Form
{
    Q_OBJECT

public:
    explicit frmAccessCode(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblHeading;
    QLabel *lblPrompt;
    TextBox *txtAccessCode;

private:
    void txtAccessCode_Enter();
    bool admits() const;

    Workstation &m_ws;
};
