// The user search the rights editor and the user picker share: the users of
// the unit whose employee id matches the typed text, in the user grid of
// the window's frame fmeUsers (employee code, name and position after a
// narrow fixed column). A search that finds nobody leaves the grid empty
// and disabled, without a message; one that fails says so
// ("Error While Searching Users") and leaves it the same.
#pragma once

#include <QString>
#include <functional>

class FlexGrid;
class QGroupBox;
class QPushButton;
class QWidget;
class TextBox;
class Workstation;

void Format_UserGrid(FlexGrid *grdUsers);
void Search_Users(Workstation &ws, const QString &employeeIdText, QWidget *fmeUsers, FlexGrid *grdUsers);

// The frame fmeUsers with the user grid, across the window at `top`
// (twips).
struct UserGrid
{
    QGroupBox *fmeUsers;
    FlexGrid *grdUsers;
};
UserGrid addUserGrid(QWidget *window, int top, int height);

// The employee id box, the search button and the locked name box in a row
// at `top` (twips) of parent. The button and Enter in the id box run the
// search; Down arrow there gives the grid the focus once it holds a user.
struct UserSearchBoxes
{
    TextBox *txtEmployeeID;
    QPushButton *cmdSearch;
    TextBox *txtEmployee;
};
UserSearchBoxes addUserSearchBoxes(QWidget *parent, int top, int nameWidth, FlexGrid *grdUsers,
                                   const std::function<void()> &search);

// The employee code (column 1) and name (column 2) of the grid's current
// row; the code is empty when the row holds no user.
struct PickedUser
{
    QString code;
    QString name;
};
PickedUser pickedUser(const FlexGrid *grdUsers);
