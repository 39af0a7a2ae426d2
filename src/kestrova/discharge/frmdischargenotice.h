// "Discharge Notice": the unit's discharge notices, each with its patient,
// room, admission number, sending nurse and notice time, marked "open"
// while the unit has not cleared the patient and "clear" once it has.
// "&Select" hands the chosen notice's admission number to the opener
// (IDNum, with Valid); "&Close" hands none. Closing the list, either way,
// arms the main window's notice poll.
//
//     frmDischargeNotice list(ws);
//     Dialogs::current().showModal(list);
//     if (list.Valid()) ... list.IDNum() ...
#pragma once

#include "platform/forms/form.h"

#include <QIcon>

class QLabel;
class QPushButton;
class QTreeWidget;
class Workstation;

class frmDischargeNotice : public Form
{
    Q_OBJECT
public:
    // The columns of lvwRequest.
    enum Column { kPatient, kRoom, kAdmission, kNurse, kNoticeTime };

    explicit frmDischargeNotice(Workstation &ws, QWidget *parent = nullptr);

    // The pictures of the image list imlStatus: "clear" and "open".
    static QIcon imlStatus(const QString &key);

    QLabel *lblTitle = nullptr;
    QTreeWidget *lvwRequest = nullptr;
    QPushButton *cmdSelect = nullptr, *cmdClose = nullptr;
    QLabel *picCleared = nullptr, *picNotCleared = nullptr;

    const QString &IDNum() const { return m_idNum; }
    bool Valid() const { return m_valid; }

    void cmdSelect_Click();
    void cmdClose_Click();

protected:
    void load() override;
    void unload() override;

private:
    void fillList();

    Workstation &m_ws;
    QString m_idNum;
    bool m_valid = false;
};
