/*
 * Runs the employee search and shows its result in a grid that the user can pick from. addUserGrid
 * and addUserSearchBoxes build the controls, and the caller's search function links them to
 * Search_Users. Each search lays the grid out afresh before filling it, and pickedUser later reads
 * the chosen row back from the grid's text, so the column order set here is what both sides rely
 * on.
 */
#include "usersearch.h"

#include "signinlook.h"
#include "workstation.h"

#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

namespace {
const QString kSearchProcedure = QStringLiteral("STATION..spNurse_SearchNurseUsers");
constexpr int kUserColumns = 3; // code, name, position
} // namespace

void Format_UserGrid(FlexGrid *grdUsers)
{
    grdUsers->clear();
    // One heading row and one blank row. The blank row stays after an empty search, so cell (1, 1)
    // can still be read by the Down-arrow handler and pickedUser.
    grdUsers->setRows(2);
    grdUsers->setCols(4);
    grdUsers->setFixedRows(1);
    grdUsers->setFixedCols(1);
    grdUsers->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1200, 3000, 1900};
    // One width for each of the four columns set above; change the two together.
    for (int c = 0; c < 4; ++c)
        grdUsers->setColWidth(c, widths[c]);
}

void Search_Users(Workstation &ws, const QString &employeeIdText, QWidget *fmeUsers, FlexGrid *grdUsers)
{
    Recordset users;
    bool failed = false;
    try {
        users = ws.connection().call(kSearchProcedure,
                                     {Value(values::trimBlanks(ws.UnitIdentity.UnitCode)), Value(employeeIdText)});
    } catch (const DatabaseError &e) {
        failed = true;
        Dialogs::current().message(QStringLiteral("Error While Searching Users  ") + e.description());
    }
    // Done on failure as well, so rows of an earlier search do not remain. The failed flag is
    // tested first below, and the empty recordset is then not consulted.
    Format_UserGrid(grdUsers);
    if (failed || users.isEof()) {
        grdUsers->setEnabled(false);
        fmeUsers->setEnabled(false);
        return;
    }
    grdUsers->setRows(1 + users.recordCount());
    // A result with fewer fields leaves the last columns blank, and extra fields are ignored: with
    // 2 fields, code and name are filled and position stays empty.
    const int columns = std::min(kUserColumns, users.fieldCount());
    for (int row = 0; row < users.recordCount(); ++row)
        for (int col = 0; col < columns; ++col)
            grdUsers->setTextMatrix(row + 1, col + 1, users.value(row, col).toString());
    // An earlier search may have disabled the grid and its frame. Both must be enabled again
    // before setFocus, which has no effect on a disabled widget.
    grdUsers->setEnabled(true);
    grdUsers->setVisible(true);
    fmeUsers->setEnabled(true);
    fmeUsers->setVisible(true);
    grdUsers->setCurrentCell(1, 1);
    grdUsers->setFocus();
}

UserGrid addUserGrid(QWidget *window, int top, int height)
{
    auto *frame = new QGroupBox(window);
    frame->setObjectName(QStringLiteral("fmeUsers"));
    // Lies over what is under it, as the rights editor's list.
    frame->setAutoFillBackground(true);
    forms::placeTwips(frame, 120, top, 6660, height);
    auto *grid = new FlexGrid(QStringLiteral("grdUsers"), frame);
    grid->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    // Leaves 240 above the grid and 120 below and at each side: a frame 3000 high gets a grid of
    // 2640, ending at 2880.
    forms::placeTwips(grid, 120, 240, 6420, height - 360);
    return {frame, grid};
}

UserSearchBoxes addUserSearchBoxes(QWidget *parent, int top, int nameWidth, FlexGrid *grdUsers,
                                   const std::function<void()> &search)
{
    auto *id = new TextBox(QStringLiteral("txtEmployeeID"), parent);
    forms::placeTwips(id, 180, top, 1560, 405);
    // The button is 435 high and the box 405, so starting 15 higher centres it on the box.
    QPushButton *button = signinlook::addLookupButton(parent, "cmdSearch", QStringLiteral("Search"), 1800, top - 15);
    auto *name = new TextBox(QStringLiteral("txtEmployee"), parent);
    name->setReadOnly(true);
    forms::placeTwips(name, 2340, top, nameWidth, 405);

    // The connections keep their own copies of search, so the caller's function object may go out
    // of scope. With parent as context they end when parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, search);
    signinlook::onEnter(id, parent, search);
    // The grid is the context object, so the handler is dropped with the grid and its captured
    // pointer is not used afterwards.
    QObject::connect(id, &TextBox::keyDown, grdUsers, [grdUsers](KeyDown &key) {
        if (key.key == Qt::Key_Down && !grdUsers->textMatrix(1, 1).isEmpty())
            grdUsers->setFocus();
    });
    QWidget::setTabOrder(id, button);
    return {id, button, name};
}

PickedUser pickedUser(const FlexGrid *grdUsers)
{
    const int row = grdUsers->row();
    // Row 0 is the heading, so with one fixed row the valid rows run from 1 to rows() - 1;
    // anything else gives an empty code.
    if (row < grdUsers->fixedRows() || row >= grdUsers->rows())
        return {};
    return {grdUsers->textMatrix(row, 1), grdUsers->textMatrix(row, 2)};
}
