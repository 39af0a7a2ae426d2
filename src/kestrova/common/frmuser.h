// The user picker: look up a user of the unit by employee id and pick one
// with a double-click. Made fresh for each showing; the picked employee's
// code and name are left in SelectedUserCode and SelectedUserName, both
// empty when the picker was closed without a pick.
//
//     frmUser picker(ws);
//     Dialogs::current().showModal(picker);
//     lblGivenBy->setText(ws.SelectedUserCode.isEmpty() ? QString() : u' ' + ws.SelectedUserName);
#pragma once

#include "platform/forms/form.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class frmUser : public Form
{
    Q_OBJECT

public:
    explicit frmUser(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblHeading;
    TextBox *txtEmployeeID;
    QPushButton *cmdSearch;
    TextBox *txtEmployee;
    QGroupBox *fmeUsers;
    FlexGrid *grdUsers;
    QPushButton *cmdClose;

    void Search_Users();

protected:
    void load() override;

private:
    void grdUsers_DblClick();

    Workstation &m_ws;
};
