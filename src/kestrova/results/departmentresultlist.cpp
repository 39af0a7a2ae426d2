/*
 * Turns one column table into both the look of a flex grid and the copying of records into it, so
 * a column's width and its field stay matched by position.
 */
#include "departmentresultlist.h"

#include "platform/data/recordset.h"
#include "platform/forms/flexgrid.h"

DepartmentResultList::DepartmentResultList(QString formatString, std::vector<ResultListColumn> columns)
    : m_formatString(std::move(formatString)), m_columns(std::move(columns))
{
}

void DepartmentResultList::layOut(FlexGrid &grid) const
{
    const int cols = columnCount() + 1;
    grid.clear();
    grid.setCols(cols);
    grid.setRows(2);
    grid.setFormatString(m_formatString);
    // A format string ending in a bar must not add a column the list has not.
    grid.setCols(cols);
    grid.setColWidth(0, 1);
    // The base is what the grid reports back for 1 twip, not 1 itself: if it reports 15, a column
    // with 1000 added becomes 1015.
    const int base = grid.colWidth(0);
    for (int c = 1; c < cols; ++c)
        grid.setColWidth(c, base + m_columns[size_t(c - 1)].widthAdded);
}

int DepartmentResultList::fill(FlexGrid &grid, const Recordset &records) const
{
    const int count = records.recordCount();
    if (count == 0)
        return 0;
    std::vector<int> fields;
    fields.reserve(m_columns.size());
    // Fields are looked up once, before the rows; a negative index marks one the answer lacks.
    for (const ResultListColumn &c : m_columns)
        fields.push_back(records.fieldIndex(QString::fromLatin1(c.field)));
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // Row 0 is the heading, so 3 records need 4 rows.
    grid.setRows(count + 1);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columnCount(); ++c)
            grid.setTextMatrix(r + 1, c + 1, fields[size_t(c)] < 0 ? QString() : records.value(r, fields[size_t(c)]).toString());
    // A caller that had already stopped redrawing keeps it stopped.
    grid.setRedraw(redraw);
    return count;
}

int DepartmentResultList::show(FlexGrid &grid, const Recordset &records) const
{
    const int count = fill(grid, records);
    grid.setEnabled(count > 0);
    return count;
}
