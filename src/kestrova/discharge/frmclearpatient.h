// "Clear Patient": one discharge notice with its patient, stay and order,
// and the unit's clearance of the patient for discharge. A notice not
// cleared yet offers "&Save", which records the clearance with its remarks
// under the signed-in user; a cleared one is shown as it was cleared, and
// its "&Ignore" button reads "&Close". A notice that cannot be read offers
// no Save.
//
//     frmClearPatient clear(ws, list.IDNum());
//     Dialogs::current().showModal(clear);
#pragma once

#include "platform/forms/form.h"

class QPushButton;
class TextBox;
class Workstation;

class frmClearPatient : public Form
{
    Q_OBJECT
public:
    static constexpr int kClearRemarksLength = 30;

    // The admission whose notice the window shows and clears.
    frmClearPatient(Workstation &ws, const QString &idNum, QWidget *parent = nullptr);

    const QString &IDNum() const { return m_idNum; }

    TextBox *txtSname = nullptr, *txtFname = nullptr, *txtMname = nullptr;
    TextBox *txtHospNo = nullptr, *txtAdmNo = nullptr, *txtAdmDate = nullptr, *txtRoomNo = nullptr, *txtDoctor = nullptr;
    TextBox *txtNoticeDate = nullptr, *txtOrderDate = nullptr, *txtDischargeNurse = nullptr, *txtRemarks = nullptr;
    TextBox *txtClearedBy = nullptr, *txtClearDate = nullptr, *txtClearRemarks = nullptr;
    QPushButton *cmdSave = nullptr, *cmdIgnore = nullptr;

    void cmdSave_Click();
    void cmdIgnore_Click();

protected:
    void load() override;

private:
    bool fill();

    Workstation &m_ws;
    QString m_idNum;
};
