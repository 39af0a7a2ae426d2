// The rights editor, opened only by its gate (frmAccessCode): look up a user
// of the unit, see the user's rights ticked in the unit's catalogue of
// rights, change the ticks and save them as the user's rights text, the
// codes in catalogue order ("|10|1|3" when the list shows them so). Made
// fresh for each showing; the catalogue is read again every time.
//
// Each catalogue line is the description, 120 blanks and the code, so the
// list shows the descriptions and a line's code is its last two characters.
// Saving writes to the employee picked last; a pick whose rights cannot be
// read leaves nothing to save, so a failed read never empties a user's
// rights.
#pragma once

#include "platform/forms/form.h"

class CheckList;
class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class frmUserRights : public Form
{
    Q_OBJECT

public:
    explicit frmUserRights(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblHeading;
    QGroupBox *fmeSearch;
    TextBox *txtEmployeeID;
    QPushButton *cmdSearch;
    TextBox *txtEmployee;
    QGroupBox *fmeRights;
    QCheckBox *chkSelectAll;
    CheckList *lstRights;
    QGroupBox *fmeUsers;
    FlexGrid *grdUsers;
    QPushButton *cmdSave;
    QPushButton *cmdClose;

    void Load_RightsCatalogue();
    void Search_Users();
    void Get_UserRights();

    void cmdSearch_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    // A catalogue line's right code.
    static QString lineCode(const QString &line);

protected:
    void load() override;

private:
    void pickUser();
    void setEditing(bool on);

    Workstation &m_ws;
    QString m_employee; // the employee picked, whose rights a save writes
    bool m_rightsRead = false;
};
