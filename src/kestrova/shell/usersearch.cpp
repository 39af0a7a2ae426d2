/*
 * Fills a grid with the users a search procedure finds for the unit and lets a window read the
 * chosen one back. Search_Users lays the grid out afresh on every call, so earlier hits never stay
 * behind, and the key handler and pickedUser rely on that layout: headings in row 0, code in
 * column 1, name in column 2.
 */
#include "usersearch.h"

#include "workstation.h"

#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/texts.h"

#include <algorithm>

namespace {
const QString kSearchProcedure = QStringLiteral("STATION..spNurse_SearchNurseUsers");
constexpr int kUserColumns = 3; // code, name, position
} // namespace

void Format_UserGrid(FlexGrid *grdUsers)
{
    grdUsers->clear();
    grdUsers->setRows(2);
    // Column 0 is the narrow fixed one, so the three user fields start at column 1.
    grdUsers->setCols(4);
    grdUsers->setFixedRows(1);
    grdUsers->setFixedCols(1);
    grdUsers->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1200, 3000, 1900};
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
    Format_UserGrid(grdUsers);
    // A failure has been told by now, while a search without hits ends silently. Either way row 1
    // stays blank.
    if (failed || users.isEof()) {
        grdUsers->setEnabled(false);
        fmeUsers->setEnabled(false);
        return;
    }
    // One row more than the users, for the headings: 3 users make 4 rows, and user 0 goes to row
    // 1.
    grdUsers->setRows(1 + users.recordCount());
    const int columns = std::min(kUserColumns, users.fieldCount());
    for (int row = 0; row < users.recordCount(); ++row)
        for (int col = 0; col < columns; ++col)
            grdUsers->setTextMatrix(row + 1, col + 1, users.value(row, col).toString());
    grdUsers->setEnabled(true);
    grdUsers->setVisible(true);
    fmeUsers->setEnabled(true);
    fmeUsers->setVisible(true);
    grdUsers->setCurrentCell(1, 1);
    grdUsers->setFocus();
}

void focusUserGridOnDown(TextBox *txtEmployeeID, FlexGrid *grdUsers)
{
    // The grid is the connection's context, so the handler goes away with it. A blank first row
    // keeps the focus in the entry box.
    QObject::connect(txtEmployeeID, &TextBox::keyDown, grdUsers, [grdUsers](KeyDown &key) {
        if (key.key == Qt::Key_Down && !grdUsers->textMatrix(1, 1).isEmpty())
            grdUsers->setFocus();
    });
}

PickedUser pickedUser(const FlexGrid *grdUsers)
{
    const int row = grdUsers->row();
    // A row on the headings or outside the grid gives an empty PickedUser.
    if (row < grdUsers->fixedRows() || row >= grdUsers->rows())
        return {};
    return {grdUsers->textMatrix(row, 1), grdUsers->textMatrix(row, 2)};
}
