// The flex grid: a matrix of text cells drawn by one widget over its
// FlexGridModel, never a widget per cell, so ten thousand rows fill and
// scroll at once. Rows and columns count from 0; the first fixedRows() rows
// and fixedCols() columns are the fixed ones (captions, row numbers) that do
// not scroll. Widths and heights are in twips and read back as set; a column
// of width 0 (or 1, under a pixel) is hidden.
//
//     grid->setRows(2);
//     grid->setCols(9);
//     grid->setFormatString("  |<Hospital #|<ADM. Num.|< Patient Name   |...");
//     grid->setColWidth(1, 960);
//     grid->fillFrom(records);          // headings from the field names
//     grid->setCellForeColor(r, c, forms::bgrColor(0x00FF0000));
//     grid->setCurrentCell(1, 1);       // leaveCell, then enterCell
//
// The current cell (row(), col()) moves by click, keys and code alike, and
// every move raises leaveCell (row() and col() still naming the cell left),
// then enterCell and rowColChanged. A move by code does not scroll; showCell()
// does. cellRect() and the twips measures (colPos(), rowPos(), cellLeft()...)
// give a cell's place as currently scrolled, to lay an editor over it.
//
// Key strokes raise keyDown (consumable) before the grid moves, then
// keyPress for typed characters; the mouse raises mouseDown, mouseMove,
// mouseUp, then clicked (or doubleClicked). setRedraw(false) stops all
// drawing until setRedraw(true).
//
// The grid itself (cells, geometry, scrolling, selection, painting) is the
// grid core's GridView, shared with Moravel; this class gives it the
// screens' events and rules: a grid keeps at least one row below its fixed
// ones, and a mistaken cell or column is reported as a warning, not raised.
#pragma once

#include "flexgridmodel.h"
#include "keys.h"

#include "gridcore/gridview.h"

#include <QColor>

class Recordset;

struct GridMouse
{
    Qt::MouseButton button = Qt::NoButton; // the button pressed or released
    Qt::MouseButtons buttons;              // those held
    Qt::KeyboardModifiers modifiers;
    QPoint pos;                            // in the grid widget's coordinates
};

class FlexGrid : public gridcore::GridView
{
    Q_OBJECT
public:
    // Values as the grids' settings number them.
    using Alignment = gridcore::Alignment;
    using SelectionMode = gridcore::SelectionMode;
    using FocusRect = gridcore::FocusRect;
    using Highlight = gridcore::Highlight;
    using MergeCells = gridcore::MergeCells;
    using GridLines = gridcore::GridLines;
    using ScrollBars = gridcore::ScrollBars;
    using UserResizing = gridcore::UserResizing;

    explicit FlexGrid(QWidget *parent = nullptr);
    FlexGrid(const QString &name, QWidget *parent);
    ~FlexGrid() override;

    // Refused (with a warning) when it would leave no row below the fixed ones.
    void removeItem(int row);

    // Binds a record set: one column per field after the fixed columns, the
    // field names in the last fixed row, one row per record after the fixed
    // rows, Null shown as empty. Column widths stay as set.
    void fillFrom(const Recordset &records);

    // Clamped at 0: a negative width or height hides the column or row.
    void setColWidth(int col, int twips) { GridView::setColWidth(col, std::max(0, twips)); }
    void setRowHeight(int row, int twips) { GridView::setRowHeight(row, std::max(0, twips)); }

    // ---- Geometry: twips of the current cell as drawn
    int cellLeft() const { return colPos(col()); }
    int cellTop() const { return rowPos(row()); }
    int cellWidth() const;
    int cellHeight() const;

    QSize sizeHint() const override;

signals:
    void keyDown(KeyDown &key);
    void keyPress(KeyPress &key);
    void keyUp(KeyDown &key);
    void mouseDown(const GridMouse &mouse);
    void mouseMove(const GridMouse &mouse);
    void mouseUp(const GridMouse &mouse);
    void gotFocus();
    void lostFocus();

protected:
    void mouseNotice(gridcore::MouseStep step, const QMouseEvent *event) override;
    int keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &modifiers) override;
    bool keyPressNotice(const QKeyEvent *event) override;
    void keyUpNotice(const QKeyEvent *event) override;
    void focusNotice(const QFocusEvent *event) override;
};
