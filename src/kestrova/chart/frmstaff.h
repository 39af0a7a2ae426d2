// "DR Staff": the operating-room staff picker. Lists the staff of the
// operating-room department whose last name begins with the search text
// (matched literally), refilled at every change of the text, and leaves the
// one picked in the workstation's ORStaffCode and ORStaffName; both are
// emptied when the picker loads, so "&Exit" leaves them empty.
//
//     frmStaff picker(ws);
//     picker.Text1->setText(txtSNurse(0)->text());
//     picker.lblHead->setText(ws.HospitalSettings.HospitalCompany);
//     Dialogs::current().showModal(picker);
//     txtSNurse(0)->setText(ws.ORStaffCode);
#pragma once

#include "platform/forms/form.h"

class FlexGrid;
class QLabel;
class QPushButton;
class QToolButton;
class TextBox;
class Workstation;

class frmStaff : public Form
{
    Q_OBJECT
public:
    // The department the operating-room staff belong to.
    static const QString kORDepartment; // "82"

    explicit frmStaff(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblSTitle;
    QLabel *lblTitle;
    QLabel *lblHead;
    TextBox *Text1;
    QToolButton *cmdConnect;
    FlexGrid *MSHFlexGrid1;
    QLabel *lblHelpTip;
    QPushButton *cmdExit;

    // Fills the list with the staff whose last name begins with the text.
    void Load_Staff();

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;

private:
    void layOutGrid();
    void pick();

    Workstation &m_ws;
};
