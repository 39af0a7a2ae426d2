/*
 * Lets the operator look up a user and hands the choice back through two fields of the shared
 * Workstation, SelectedUserCode and SelectedUserName. The constructor builds the controls and then
 * calls load, which empties both fields, so closing without a pick leaves them empty. A search
 * runs from the button or from Enter in the number box and fills the grid; a double-click on a row
 * stores the user and unloads the form.
 */
#include "frmuser.h"

#include "signinlook.h"
#include "usersearch.h"
#include "workstation.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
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

    txtEmployeeID = new TextBox(QStringLiteral("txtEmployeeID"), this);
    forms::placeTwips(txtEmployeeID, 180, 780, 1560, 405);
    cmdSearch = new QPushButton(this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(signinlook::lookupIcon());
    cmdSearch->setToolTip(QStringLiteral("Search"));
    forms::placeTwips(cmdSearch, 1800, 765, 480, 435);
    txtEmployee = new TextBox(QStringLiteral("txtEmployee"), this);
    txtEmployee->setReadOnly(true);
    forms::placeTwips(txtEmployee, 2340, 780, 4380, 405);

    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    forms::placeTwips(fmeUsers, 120, 1320, 6660, 3900);
    grdUsers = new FlexGrid(QStringLiteral("grdUsers"), fmeUsers);
    grdUsers->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    forms::placeTwips(grdUsers, 120, 240, 6420, 3540);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, 5580, 5340, 1200, 420);

    connect(cmdSearch, &QPushButton::clicked, this, &frmUser::Search_Users);
    // Enter starts the search and is cancelled first, so the box does not handle it as well. Any
    // other key returns before the cancel and is typed as usual.
    connect(txtEmployeeID, &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code != forms::kEnterCode)
            return;
        key.cancel();
        Search_Users();
    });
    focusUserGridOnDown(txtEmployeeID, grdUsers);
    connect(grdUsers, &FlexGrid::doubleClicked, this, &frmUser::grdUsers_DblClick);
    connect(cmdClose, &QPushButton::clicked, this, &Form::unloadForm);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, cmdClose);
    txtEmployeeID->setFocus();
    // Must stay after the controls are built, since load clears both text boxes and formats the
    // grid.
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

// The leading :: picks the free function shared with the rights editor; without it the name would
// mean this member, which takes no arguments.
void frmUser::Search_Users() { ::Search_Users(m_ws, txtEmployeeID->text(), fmeUsers, grdUsers); }

void frmUser::grdUsers_DblClick()
{
    const PickedUser user = pickedUser(grdUsers);
    // A double-click that yields no user code changes nothing and leaves the list open for another
    // try.
    if (user.code.isEmpty())
        return;
    txtEmployeeID->setText(user.code);
    m_ws.SelectedUserCode = user.code;
    txtEmployee->setText(user.name);
    m_ws.SelectedUserName = user.name;
    unloadForm();
}
