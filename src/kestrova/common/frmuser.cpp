/*
 * Lets the user search for employees and leaves the one picked on the shared Workstation. The
 * constructor builds the controls, mostly through shared helpers, and then calls load(), which
 * empties the boxes and the previous pick and formats the grid. Searches run through the callback
 * given to addUserSearchBoxes. A double-click stores the row's code and name and closes the form,
 * while the Close button stores nothing.
 */
#include "frmuser.h"

#include "signinlook.h"
#include "usersearch.h"
#include "workstation.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmUser::frmUser(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmUser"));
    setWindowTitle(QStringLiteral("List Of Users"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(6900), forms::twipsToPixels(5910));

    lblHeading = signinlook::addHeadingBand(this, QStringLiteral("lblHeading"), QStringLiteral("List Of Users"), 600);

    // The grid has to exist before the search boxes, since addUserSearchBoxes takes it as an
    // argument.
    const UserGrid users = addUserGrid(this, 1320, 3900);
    fmeUsers = users.fmeUsers;
    grdUsers = users.grdUsers;
    const UserSearchBoxes boxes = addUserSearchBoxes(this, 780, 4380, grdUsers, [this] { Search_Users(); });
    txtEmployeeID = boxes.txtEmployeeID;
    cmdSearch = boxes.cmdSearch;
    txtEmployee = boxes.txtEmployee;

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, 5580, 5340, 1200, 420);

    connect(grdUsers, &FlexGrid::doubleClicked, this, &frmUser::grdUsers_DblClick);
    connect(cmdClose, &QPushButton::clicked, this, &Form::unloadForm);

    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, cmdClose);
    txtEmployeeID->setFocus();
    load();
}

void frmUser::load()
{
    txtEmployee->clear();
    txtEmployeeID->clear();
    m_ws.SelectedUserCode.clear();
    m_ws.SelectedUserName.clear();
    Format_UserGrid(grdUsers);
}

// Without the leading :: the name would find this member, which takes no arguments, and the call
// would not compile.
void frmUser::Search_Users() { ::Search_Users(m_ws, txtEmployeeID->text(), fmeUsers, grdUsers); }

void frmUser::grdUsers_DblClick()
{
    const PickedUser user = pickedUser(grdUsers);
    // A double-click that yields no code leaves the earlier state alone and the picker open.
    if (user.code.isEmpty())
        return;
    txtEmployeeID->setText(user.code);
    m_ws.SelectedUserCode = user.code;
    txtEmployee->setText(user.name);
    m_ws.SelectedUserName = user.name;
    unloadForm();
}
