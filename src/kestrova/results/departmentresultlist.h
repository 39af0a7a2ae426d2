// A department result list: a flex grid with one fixed heading row set from
// a format string whose first caption is blank, column 0 set to 1 twip
// (hidden) and every other column as wide as column 0 then reports plus a
// fixed amount, filled from a record set one record a row, in the order of
// the answer. Every department tab lays its list out and fills it this way:
//
//     const DepartmentResultList kList(
//         " |<Trans. No |<Exam. Name               |...",
//         {{1000, "TRANS. NO"}, {3000, "EXAM. NAME"}, ...});
//     kList.layOut(*mshflexXray);                  // 2 rows, row 1 empty
//     kList.fill(*mshflexXray, records);
//
// Each record gets a row of its own: the first goes into row 1, each later
// one into a row added at the end, also after a record whose first column
// is empty.
#pragma once

#include <QString>
#include <vector>

class FlexGrid;
class Recordset;

struct ResultListColumn
{
    int widthAdded;    // twips added to column 0's reported width
    const char *field; // the record-set field, found ignoring case
};

class DepartmentResultList
{
public:
    DepartmentResultList(QString formatString, std::vector<ResultListColumn> columns);

    // Columns 1 to n, the hidden column 0 not counted.
    int columnCount() const { return int(m_columns.size()); }

    // Clears the grid (texts and looks) and lays it out: exactly n + 1
    // columns, 2 rows (the heading and one empty row), the format string,
    // the widths.
    void layOut(FlexGrid &grid) const;

    // Writes the records into a grid layOut() prepared, column c from the
    // field of column c, a Null or a field the answer lacks as empty text.
    // Answers the number of records written; without records row 1 stays
    // empty.
    int fill(FlexGrid &grid, const Recordset &records) const;
    // fill(), then the grid enabled only when it got a record: a list
    // without results is disabled, its heading row and one empty row shown.
    int show(FlexGrid &grid, const Recordset &records) const;

private:
    QString m_formatString;
    std::vector<ResultListColumn> m_columns;
};
