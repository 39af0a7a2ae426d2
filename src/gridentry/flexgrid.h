// The grid inside GridEntry: the grid core's painted view with the members,
// values and events of the control's inner grid. What lives here is only
// where this grid differs from the screens' flex grid: settings as the
// numbers the control's interface carries, a refused value or index raised
// as GridEntryError, colours as colour values resolved against the palette,
// the border and pointer settings, the picture of the current cell, and key
// and mouse events with key codes, a shift bit set and positions in twips,
// raised before the grid does its own work.
//
// The one idea to hold: ColPos and RowPos are positions relative to the
// grid's own top-left edge (its border included) as the cells stand on the
// screen now, so a scrolled column reports where it is drawn, and a column
// scrolled out to the left reports a position left of the fixed columns.
// Whatever GridEntry lays over a cell is placed from these numbers alone.
#pragma once

#include "gridcore/gridview.h"
#include "gridcore/twips.h"

#include <QPixmap>

#include <optional>

namespace Moravel {

using gridcore::kTwipsPerPixel;

class FlexGrid : public gridcore::GridView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    void setRows(int count);
    void setCols(int count);
    void setFixedRows(int count);
    void setFixedCols(int count);

    void setRow(int row);
    void setCol(int col);
    // Scrolls as little as needed for the cell to show whole (as far as it fits).
    void showCell(int row, int col);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QString text() const { return textMatrix(row(), col()); }
    void setText(const QString &text) { setTextMatrix(row(), col(), text); }
    QPixmap cellPicture() const { return GridView::cellPicture(row(), col()); }
    void setCellPicture(const QPixmap &picture);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    void setRowHeightMin(int twips);
    int colPos(int col) const;
    int rowPos(int row) const;
    bool colIsVisible(int col) const;
    bool rowIsVisible(int row) const;
    int cellLeft() const { return colPos(col()); }
    int cellTop() const { return rowPos(row()); }
    int cellWidth() const { return colWidth(col()); }
    int cellHeight() const { return rowHeight(row()); }

    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    int colData(int col) const;
    void setColData(int col, int value);
    int rowData(int row) const;
    void setRowData(int row, int value);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    void setColPosition(int col, int position);
    void setRowPosition(int row, int position);

    // Tab-separated cell texts; without an index the row goes last.
    void addItem(const QString &item, std::optional<int> index = std::nullopt);
    void removeItem(int index);
    // Empties every cell's text and picture; the layout stays.
    void clearCells() { clear(); }

    void setFormatString(const QString &format);

    // Looks; colours are colour values (see GridEntry::toQColor).
    struct Looks
    {
        quint32 backColor = 0x8000000E;
        quint32 foreColor = 0x80000008;
        quint32 backColorBkg = 0x00FFFFFF;
        quint32 backColorFixed = 0x8000000D;
        quint32 foreColorFixed = 0x8000000E;
        quint32 backColorSel = 0x80000018;
        quint32 foreColorSel = 0x80000012;
        quint32 gridColor = 0x00C0C0C0;
        quint32 gridColorFixed = 0x00C0C0C0;
        int gridLines = 1;
        int gridLinesFixed = 1;
        int gridLineWidth = 1;
        int focusRect = 1;
        int textStyle = 0;
        int textStyleFixed = 0;
        bool wordWrap = true;
        int mergeCells = 0;
    };
    const Looks &looks() const { return m_looks; }
    void setLooks(const Looks &looks);

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    int scrollBars() const { return int(GridView::scrollBars()); }
    void setScrollBars(int bars);
    int selectionMode() const { return int(GridView::selectionMode()); }
    void setSelectionMode(int mode);
    int allowUserResizing() const { return int(GridView::allowUserResizing()); }
    void setAllowUserResizing(int mode);
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    void refresh() { repaintNow(); }

    // Converts a width or height in twips to whole pixels, the same way for
    // every edge.
    static int toPixels(int twips) { return gridcore::twipsToPixels(twips); }

signals:
    void keyDown(int &keyCode, int &shift);
    void keyPress(int &keyAscii);
    void keyUp(int &keyCode, int &shift);
    // Coordinates in twips from the grid's top-left edge.
    void mouseDown(int &button, int &shift, float &x, float &y);
    void mouseMove(int &button, int &shift, float &x, float &y);
    void mouseUp(int &button, int &shift, float &x, float &y);
    void focusArrived(Qt::FocusReason reason);
    // Around a change of the current cell, whose several events make one
    // step for whoever listens.
    void batchBegun();
    void batchEnded();
    // Row or column count changed; index and count of the rows added (count
    // > 0) or removed (count < 0).
    void rowsChanged(int index, int count);
    void colsChanged(int index, int count);

protected:
    void moveBegun() override { emit batchBegun(); }
    void moveEnded() override { emit batchEnded(); }
    void mouseNotice(gridcore::MouseStep step, const QMouseEvent *event) override;
    int keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &modifiers) override;
    bool keyPressNotice(const QKeyEvent *event) override;
    void keyUpNotice(const QKeyEvent *event) override;
    void focusNotice(const QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void countsChanged();
    void enteredBy(int row, int col);
    void checkRow(int row) const;
    void checkCol(int col) const;
    void applyFrame();
    void applyCursor();
    void applyColours();

    Looks m_looks;
    int m_borderStyle = 1;
    int m_appearance = 0;
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    int m_knownRows = 0;
    int m_knownCols = 0;
};

} // namespace Moravel
