#include "ordergrid.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <cmath>

namespace ordergrid {

const QString kFormatString = QStringLiteral(
    " |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|"
    "INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");

namespace {

// The fields in column order, DEPT first.
constexpr QString OrderLine::*kFields[] = {
    &OrderLine::dept,    &OrderLine::code,    &OrderLine::description, &OrderLine::qty,        &OrderLine::amount,
    &OrderLine::section, &OrderLine::stat,    &OrderLine::remarks,     &OrderLine::list,       &OrderLine::string,
    &OrderLine::index,   &OrderLine::specimen, &OrderLine::transplant, &OrderLine::dialysis,   &OrderLine::amPickUp,
};

void write(FlexGrid &grid, int row, const OrderLine &line)
{
    for (int c = DEPT; c <= AMPICKUP; ++c)
        grid.setTextMatrix(row, c, line.*kFields[c - DEPT]);
}

} // namespace

void layout(FlexGrid &grid)
{
    grid.clear();
    grid.setRedraw(false);
    grid.setRows(2);
    grid.setCols(kColumns);
    grid.setFormatString(kFormatString);
    const int narrow = int(std::lround(forms::widthTwips(&grid) / 13.0)) + 500;
    grid.setColWidth(0, 1);
    for (int c : {DEPT, CODE, QTY, AMOUNT, SECTION, STAT})
        grid.setColWidth(c, narrow);
    grid.setColWidth(DESCRIPTION, 4001);
    grid.setColWidth(REMARKS, narrow - 500 + 3000);
    for (int c = LIST; c < kColumns; ++c)
        grid.setColWidth(c, 0);
    grid.setRedraw(true);
}

bool isEmpty(const FlexGrid &grid)
{
    return grid.textMatrix(1, DEPT).isEmpty();
}

bool holdsLines(const FlexGrid &grid)
{
    return grid.rows() > 2 || !values::trimBlanks(grid.textMatrix(1, DEPT)).isEmpty();
}

int append(FlexGrid &grid, const OrderLine &line)
{
    int row = 1;
    if (!isEmpty(grid)) {
        grid.setRows(grid.rows() + 1);
        row = grid.rows() - 1;
    }
    write(grid, row, line);
    return row;
}

OrderLine read(const FlexGrid &grid, int row)
{
    OrderLine line;
    for (int c = DEPT; c <= AMPICKUP; ++c)
        line.*kFields[c - DEPT] = grid.textMatrix(row, c);
    return line;
}

QList<OrderLine> lines(const FlexGrid &grid)
{
    QList<OrderLine> out;
    if (!holdsLines(grid))
        return out;
    for (int row = 1; row < grid.rows(); ++row)
        out << read(grid, row);
    return out;
}

void removeRow(FlexGrid &grid, int row)
{
    if (row < 1 || row >= grid.rows())
        return;
    if (grid.rows() == 2) {
        write(grid, 1, OrderLine{});
        return;
    }
    grid.removeItem(row);
}

int findRow(const FlexGrid &grid, int column, const QString &text)
{
    const QString wanted = values::trimBlanks(text);
    for (int row = 1; row < grid.rows(); ++row)
        if (values::trimBlanks(grid.textMatrix(row, column)) == wanted)
            return row;
    return -1;
}

} // namespace ordergrid
