// The chart's order grid, mshflexOrders: one row an examination picked and
// not yet sent, written by the chart's lists, the department pickers and the
// request entry window, read by the save. Row 0 holds the captions, data
// rows start at row 1, every cell is text; columns 9 to 15 are hidden.
//
// The grid always keeps one data row: an empty order list is a single row
// of blank cells, and only then is row 1's DEPT blank. A new line goes into
// that blank row 1, else below the last; removing the only line blanks it.
//
//     OrderLine line;
//     line.dept = "XR"; line.code = "CXPA"; ...
//     ordergrid::append(*mshflexOrders, line);
//     for (const OrderLine &l : ordergrid::lines(*mshflexOrders)) send(l);
#pragma once

#include <QList>
#include <QString>

class FlexGrid;

// One order line, field by field in column order (DEPT to the AM pick-up).
struct OrderLine
{
    QString dept = {};        // LB, XR, US, PT, CT, PA, AU, HS, NU, MI, WC
    QString code = {};        // exam code, trimmed
    QString description = {}; // exam name, trimmed
    QString qty = {};
    QString amount = {};      // price text with its sign position (" 350"), or empty
    QString section = {};     // laboratory section
    QString stat = {};        // "Y" stat, "N" routine, empty for audiometry
    QString remarks = {};
    QString list = {};        // the list the line was ticked in ("lstListXray"); empty from request entry
    QString string = {};      // that list line's text
    QString index = {};       // its place in the list when ticked, as digits
    QString specimen = {};    // "0" for none
    QString transplant = {};  // "0" / "1"
    QString dialysis = {};    // "0" / "1" / "2"
    QString amPickUp = {};    // "1" / "0"
};

namespace ordergrid {

enum Column {
    DEPT = 1, CODE, DESCRIPTION, QTY, AMOUNT, SECTION, STAT, REMARKS,
    LIST, STRING, INDEX, SPECIMEN, TRANSPLANT, DIALYSIS, AMPICKUP,
};
inline constexpr int kColumns = 16;

// The captions and alignments of the columns.
extern const QString kFormatString;

// Clears the grid and gives it its columns, captions and widths with one
// blank data row; widths follow the grid's own width, as laid out.
void layout(FlexGrid &grid);

// True when the grid holds no line (row 1's DEPT is empty).
bool isEmpty(const FlexGrid &grid);
// True when the grid holds a line not sent yet (the chart's close asks).
bool holdsLines(const FlexGrid &grid);

// Add_OrderLine's placement: into row 1 when its DEPT is empty, else into a
// new last row. Returns the row written.
int append(FlexGrid &grid, const OrderLine &line);
OrderLine read(const FlexGrid &grid, int row);
// Every line, row 1 first; none for the empty grid.
QList<OrderLine> lines(const FlexGrid &grid);

// Takes the row out, or blanks its cells when it is the only data row.
void removeRow(FlexGrid &grid, int row);

// The first data row whose trimmed cell in `column` equals the trimmed
// text, exactly; -1 when none.
int findRow(const FlexGrid &grid, int column, const QString &text);

} // namespace ordergrid
