/*
 * Edits one user's rights as ticks in a list filled from the rights catalogue. A search shows the
 * user grid over the rights, and picking a row runs Get_UserRights, whose outcome in m_rightsRead
 * decides whether editing is enabled and whether m_employee is set. Saving turns the ticks back
 * into one text and writes it for m_employee, not for whatever the number box holds by then.
 * Database errors are reported in a message box and leave the form open.
 */
#include "frmuserrights.h"

#include "kestrova/common/hasright.h"
#include "kestrova/common/signinlook.h"
#include "kestrova/common/usersearch.h"
#include "kestrova/common/workstation.h"

#include "components/currentuser.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/checklist.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kCodeGap(120, u' ');

// Joins the fixed opening, the action and the database's own text, as in "Error While Saving User
// Rights" followed by two blanks and the description.
void reportFailure(const QString &action, const DatabaseError &e)
{
    Dialogs::current().message(QStringLiteral("Error While ") + action + QStringLiteral("  ") + e.description());
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    forms::placeTwips(button, left, top, 1200, 420);
    return button;
}

} // namespace

frmUserRights::frmUserRights(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    signinlook::frameWindow(this, 6900, 6570);
    lblHeading = signinlook::addHeadingBand(this, QStringLiteral("lblHeading"), QStringLiteral("Add/ Edit User Rights "), 600);

    fmeSearch = new QGroupBox(QStringLiteral("1. Search User"), this);
    fmeSearch->setObjectName(QStringLiteral("fmeSearch"));
    forms::placeTwips(fmeSearch, 120, 690, 6660, 1020);
    fmeRights = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    fmeRights->setObjectName(QStringLiteral("fmeRights"));
    forms::placeTwips(fmeRights, 120, 1800, 6660, 4110);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fmeRights);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    forms::placeTwips(chkSelectAll, 180, 300, 2400, 315);
    lstRights = new CheckList(QStringLiteral("lstRights"), fmeRights);
    lstRights->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The codes stay beyond the right edge.
    lstRights->setTextElideMode(Qt::ElideNone);
    // With eliding off, long lines are simply cut at the edge, and without a scroll bar the user
    // cannot scroll sideways to the codes by it.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    forms::placeTwips(lstRights, 180, 660, 6300, 3300);

    // Lies over the rights while a search is shown.
    const UserGrid users = addUserGrid(this, 1800, 4110);
    fmeUsers = users.fmeUsers;
    grdUsers = users.grdUsers;
    fmeUsers->hide();
    // The search boxes are wired to grdUsers, so the grid has to exist before this call although
    // it is shown later.
    const UserSearchBoxes boxes = addUserSearchBoxes(fmeSearch, 390, 4140, grdUsers, [this] { cmdSearch_Click(); });
    txtEmployeeID = boxes.txtEmployeeID;
    cmdSearch = boxes.cmdSearch;
    txtEmployee = boxes.txtEmployee;

    cmdSave = addButton(this, "cmdSave", QStringLiteral("&Save"), 4260, 6030);
    cmdClose = addButton(this, "cmdClose", QStringLiteral("&Close"), 5580, 6030);

    connect(grdUsers, &FlexGrid::doubleClicked, this, &frmUserRights::pickUser);
    signinlook::onEnter(grdUsers, this, [this] { pickUser(); });
    // Runs on each change of the box, so clearing it unticks every line, including those ticked
    // one by one.
    connect(chkSelectAll, &QCheckBox::toggled, this, [this](bool ticked) {
        for (int line = 0; line < lstRights->count(); ++line)
            lstRights->setChecked(line, ticked);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmUserRights::cmdClose_Click);

    setTabOrder(cmdSearch, chkSelectAll);
    setTabOrder(chkSelectAll, lstRights);
    setTabOrder(lstRights, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    txtEmployeeID->setFocus();
    load();
}

// Takes the last two characters and trims them: a line ending in "10" gives "10", while one ending
// in "3" gives " 3" and then "3", the blank coming from the gap. This holds for codes of one or
// two characters; "100" would come out as "00".
QString frmUserRights::lineCode(const QString &line) { return values::trimBlanks(values::right(line, 2)); }

void frmUserRights::load()
{
    Load_RightsCatalogue();
    setEditing(false);
}

// Save lies outside the rights frame, so disabling the frame does not reach it and it is switched
// separately.
void frmUserRights::setEditing(bool on)
{
    fmeRights->setEnabled(on);
    cmdSave->setEnabled(on);
}

void frmUserRights::Load_RightsCatalogue()
{
    // Cleared before the read, so when the query fails the list is empty rather than showing
    // earlier lines.
    lstRights->clear();
    try {
        const Recordset catalogue = m_ws.connection().execute(
            QStringLiteral("SELECT * FROM STATION..tbNurseUserSettings WHERE Status = ?"), {Value("A")});
        const int description = catalogue.fieldIndex(u"Description");
        const int code = catalogue.fieldIndex(u"ItemID");
        for (int row = 0; row < catalogue.recordCount(); ++row)
            lstRights->addItem(catalogue.value(row, description).toString() + kCodeGap
                               + catalogue.value(row, code).toString());
    } catch (const DatabaseError &e) {
        reportFailure(QStringLiteral("Loading User Rights"), e);
    }
}

void frmUserRights::cmdSearch_Click()
{
    fmeUsers->show();
    fmeUsers->raise();
    Search_Users();
}

void frmUserRights::Search_Users() { ::Search_Users(m_ws, txtEmployeeID->text(), fmeUsers, grdUsers); }

void frmUserRights::pickUser()
{
    const PickedUser user = pickedUser(grdUsers);
    if (user.code.isEmpty())
        return;
    // Get_UserRights reads the number from this box, so the box must be filled before the call.
    txtEmployeeID->setText(user.code);
    txtEmployee->setText(user.name);
    Get_UserRights();
    fmeUsers->hide();
    // A failed read also drops an employee picked earlier, so the save has no one to write to
    // until a later pick succeeds.
    m_employee = m_rightsRead ? values::trimBlanks(user.code) : QString();
    setEditing(m_rightsRead);
}

void frmUserRights::Get_UserRights()
{
    // Set to true only on the last line, so the early return after a database error leaves it
    // false. The ticks are cleared as well, so those of the user shown before do not carry over.
    m_rightsRead = false;
    for (int line = 0; line < lstRights->count(); ++line)
        lstRights->setChecked(line, false);
    QString rights;
    try {
        rights = readUserRights(m_ws.connection(), values::trimBlanks(txtEmployeeID->text()));
    } catch (const DatabaseError &e) {
        reportFailure(QStringLiteral("Loading User Rights"), e);
        return;
    }
    for (const QString &part : userRightsParts(rights)) {
        for (int line = 0; line < lstRights->count(); ++line) {
            // Whole codes are compared, so the part "1" does not tick the line of "10". A part
            // without a line in the list ticks nothing.
            if (lineCode(lstRights->text(line)) == part) {
                lstRights->setChecked(line, true);
                break;
            }
        }
    }
    m_rightsRead = true;
}

void frmUserRights::cmdSave_Click()
{
    if (m_employee.isEmpty())
        return;
    QString rights;
    // Each ticked line adds a bar and its code: ticks on the lines of 10 and 3, in that order,
    // give "|10|3". With no ticks the text is empty, and that is what gets saved.
    for (int line = 0; line < lstRights->count(); ++line)
        if (lstRights->isChecked(line))
            rights += u'|' + lineCode(lstRights->text(line));
    try {
        m_ws.connection().call(QStringLiteral("STATION..spNurse_SaveUserRights"),
                               {Value(m_employee), Value(rights), Value(m_ws.CurrentUser().EmployeeCode())});
    } catch (const DatabaseError &e) {
        reportFailure(QStringLiteral("Saving User Rights"), e);
        // The form stays open with its ticks, so the user can press Save again.
        return;
    }
    Dialogs::current().message(QStringLiteral("User Rights Updated"), QStringLiteral("Message"), Dialogs::Icon::Information);
    unloadForm();
}

void frmUserRights::cmdClose_Click() { unloadForm(); }
