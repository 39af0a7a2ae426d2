// Laboratory profiles: a laboratory exam that stands for a group of member
// exams (the database lists them with STATION..sp_Nurse_Get_ProfileList; an
// exam is a profile exactly when it has members). Only the profile's own
// line is ordered; its members wait in a hidden profile grid beside the
// order grid, so an order never holds a profile together with one of its
// members. The chart keeps one such grid beside mshflexOrders (code in
// column 2), the request entry window one beside its entry grid (code in
// column 1); the routines take the grids and the code column.
//
// Codes are compared trimmed, exactly, and without their department. An
// empty grid is a single data row whose column 1 is empty.
//
//     if (Get_ProfileExams(db, code, *mshflexProfileList)) {          // a profile
//         if (Check_OrderInProfile(*mshflexProfileList, *mshflexOrders, 2))
//             Remove_ProfileExams(*mshflexProfileList, *mshflexOrders, 2, giveBack);
//     } else if (Check_ExamInProfile(code, *mshflexProfileList)) {
//         refuse();                                                   // member of a chosen profile
//     }
#pragma once

#include <QString>
#include <functional>

class Connection;
class FlexGrid;

// A row of a profile grid.
struct ProfileMember
{
    QString ExamID;
    QString ExamName;
    QString ProfileID;
    QString ProfileName;
};

namespace profilegrid {

enum Column { ExamID = 1, ExamName, ProfileID, ProfileName };
extern const QString kFormatString;

// Clears the grid and gives it its five columns with one blank data row.
void layout(FlexGrid &grid);
ProfileMember read(const FlexGrid &grid, int row);
// Into row 1 while its ExamID is empty, else into a new last row.
void append(FlexGrid &grid, const ProfileMember &member);
// Column 1 of row 1 empty and a single data row.
bool isEmpty(const FlexGrid &grid);

} // namespace profilegrid

// Reads the members of the exam into the profile grid (the rows already
// there stay, duplicates included); true when the exam is a profile.
// A failing read raises DatabaseError with the grid as it was.
bool Get_ProfileExams(Connection &db, const QString &examCode, FlexGrid &profileGrid);

// True when a line of the order grid is a member in the profile grid; warns
// once, naming the first such member and its profile.
bool Check_OrderInProfile(const FlexGrid &profileGrid, const FlexGrid &orderGrid, int codeColumn);

// Takes every order line that is a member in the profile grid out of the
// order grid (the only line is blanked instead). giveBack(row) runs for each
// such line just before it goes, for the owner of the grid to untick the
// list line it came from.
void Remove_ProfileExams(const FlexGrid &profileGrid, FlexGrid &orderGrid, int codeColumn,
                         const std::function<void(int row)> &giveBack = {});

// True when the exam is a member in the profile grid; warns, naming the
// first such row's member and profile.
bool Check_ExamInProfile(const QString &examCode, const FlexGrid &profileGrid);

// Takes out every row of the profile (the only row is blanked instead).
void Remove_ProfileRows(const QString &profileCode, FlexGrid &profileGrid);
