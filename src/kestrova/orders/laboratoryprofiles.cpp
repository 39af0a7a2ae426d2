/*
 * Fills a grid with the member exams of laboratory profiles and uses it to find, report and take
 * out rows that clash with them. Get_ProfileExams has to run before the order checks and removals,
 * which compare only against rows already in the profile grid and read no database. The two checks
 * warn but change no grid, and the two removals change a grid without warning, so the caller joins
 * them. All state lives in the grids passed in, where row 0 is the heading and data starts at row
 * 1.
 */
#include "laboratoryprofiles.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/texts.h"

#include <QList>

namespace profilegrid {

const QString kFormatString = QStringLiteral(
    " |<ExamID|<ExamName                         |<ProfileID|<ProfileName                      ");

void layout(FlexGrid &grid)
{
    grid.clear();
    // The heading and one data row are the least the other routines work with: append and isEmpty
    // read row 1 without adding it first.
    grid.setRows(2);
    grid.setCols(5);
    grid.setFormatString(kFormatString);
    // Set after the format string, so that these widths stand whatever the string gives the
    // columns.
    const int widths[] = {1, 700, 2000, 700, 2000};
    for (int c = 0; c < 5; ++c)
        grid.setColWidth(c, widths[c]);
}

ProfileMember read(const FlexGrid &grid, int row)
{
    return {grid.textMatrix(row, ExamID), grid.textMatrix(row, ExamName), grid.textMatrix(row, ProfileID),
            grid.textMatrix(row, ProfileName)};
}

void append(FlexGrid &grid, const ProfileMember &member)
{
    int row = 1;
    if (!grid.textMatrix(1, ExamID).isEmpty()) {
        grid.setRows(grid.rows() + 1);
        // The heading counts in rows(): the first member fills row 1 and rows() stays 2, the
        // second raises it to 3 and goes into row 2.
        row = grid.rows() - 1;
    }
    grid.setTextMatrix(row, ExamID, member.ExamID);
    grid.setTextMatrix(row, ExamName, member.ExamName);
    grid.setTextMatrix(row, ProfileID, member.ProfileID);
    grid.setTextMatrix(row, ProfileName, member.ProfileName);
}

bool isEmpty(const FlexGrid &grid)
{
    return grid.rows() == 2 && grid.textMatrix(1, 1).isEmpty();
}

} // namespace profilegrid

namespace {

// Two blank codes are equal here, whereas isMember refuses a blank member before comparing.
bool sameCode(const QString &a, const QString &b)
{
    return values::trimBlanks(a) == values::trimBlanks(b);
}

// The blank row of an empty profile grid is no member of anything.
bool isMember(const QString &code, const FlexGrid &profileGrid, int row)
{
    const QString member = values::trimBlanks(profileGrid.textMatrix(row, profilegrid::ExamID));
    return !member.isEmpty() && member == values::trimBlanks(code);
}

void warn(const QString &text)
{
    Dialogs::current().message(text, QStringLiteral("Message"), Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
}

// Blanks the data cells of a row, or takes the row out when others remain.
// True when the row went.
bool dropRow(FlexGrid &grid, int row, int lastColumn)
{
    // Three rows mean two data rows, so one can go. At two rows the last data row is only blanked,
    // and the false result ends the callers' rescans, as no row has shifted.
    if (grid.rows() > 2) {
        grid.removeItem(row);
        return true;
    }
    for (int c = 1; c <= lastColumn; ++c)
        grid.setTextMatrix(row, c, QString());
    return false;
}

} // namespace

bool Get_ProfileExams(Connection &db, const QString &examCode, FlexGrid &profileGrid)
{
    const Recordset members =
        db.call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {Value(values::trimBlanks(examCode))});
    for (int row = 0; row < members.recordCount(); ++row)
        profilegrid::append(profileGrid,
                            {members.value(row, u"ExamID").toString(), members.value(row, u"ExamName").toString(),
                             members.value(row, u"ProfileID").toString(), members.value(row, u"ProfileName").toString()});
    // Judged by the rows just read, not by the grid, which may already hold members of other
    // profiles.
    return members.recordCount() > 0;
}

bool Check_OrderInProfile(const FlexGrid &profileGrid, const FlexGrid &orderGrid, int codeColumn)
{
    // Order lines form the outer loop, so the warning names the member matching the topmost such
    // line, even if other members stand higher in the profile grid.
    for (int i = 1; i < orderGrid.rows(); ++i)
        for (int j = 1; j < profileGrid.rows(); ++j) {
            if (!isMember(orderGrid.textMatrix(i, codeColumn), profileGrid, j))
                continue;
            warn(QStringLiteral("The Exam ") + values::trimBlanks(profileGrid.textMatrix(j, profilegrid::ExamName))
                 + QStringLiteral(" in the ORDER LIST is included in this Profile(")
                 + values::trimBlanks(profileGrid.textMatrix(j, profilegrid::ProfileName)) + QStringLiteral(")"));
            return true;
        }
    return false;
}

void Remove_ProfileExams(const FlexGrid &profileGrid, FlexGrid &orderGrid, int codeColumn,
                         const std::function<void(int row)> &giveBack)
{
    // Blanking stops at column 15: a grid of 7 columns is blanked up to column 6, one of 20 up to
    // column 15, and its columns 16 to 19 keep their text.
    const int lastColumn = qMin(orderGrid.cols() - 1, 15);
    bool removed = true;
    // A removal moves the rows below up by one, so both loops stop and the scan restarts at row 1.
    // With lines A, B, C and members B and C, the first pass takes row 2, C moves into row 2 and
    // goes in the second pass, and the third finds nothing.
    while (removed) {
        removed = false;
        const int last = orderGrid.rows() - 1;
        for (int i = 1; i <= last && !removed; ++i)
            for (int j = 1; j < profileGrid.rows() && !removed; ++j) {
                // Blanking the only line leaves removed false, so the inner loop goes on through
                // the other members; this test passes over the blank row and giveBack is not run
                // for it again.
                const bool empty = orderGrid.rows() == 2 && orderGrid.textMatrix(1, 1).isEmpty();
                if (empty || !isMember(orderGrid.textMatrix(i, codeColumn), profileGrid, j))
                    continue;
                // Must come before dropRow, after which index i names the following line or a
                // blank one. Calling an empty std::function throws, hence the test.
                if (giveBack)
                    giveBack(i);
                removed = dropRow(orderGrid, i, lastColumn);
            }
    }
}

bool Check_ExamInProfile(const QString &examCode, const FlexGrid &profileGrid)
{
    for (int j = 1; j < profileGrid.rows(); ++j) {
        if (!isMember(examCode, profileGrid, j))
            continue;
        warn(QStringLiteral("This Exam ") + values::trimBlanks(profileGrid.textMatrix(j, profilegrid::ExamName))
             + QStringLiteral(" is included in this Profile(")
             + values::trimBlanks(profileGrid.textMatrix(j, profilegrid::ProfileName)) + QStringLiteral(")"));
        return true;
    }
    return false;
}

void Remove_ProfileRows(const QString &profileCode, FlexGrid &profileGrid)
{
    bool removed = true;
    while (removed) {
        removed = false;
        if (profilegrid::isEmpty(profileGrid))
            return;
        // Rows are matched by ProfileID, not ExamID. If exam 12 is listed under profiles 90 and
        // 91, removing 90 leaves the row of 91, and Check_ExamInProfile still finds exam 12.
        for (int j = 1; j < profileGrid.rows() && !removed; ++j)
            if (sameCode(profileCode, profileGrid.textMatrix(j, profilegrid::ProfileID)))
                removed = dropRow(profileGrid, j, profilegrid::ProfileName);
    }
}
