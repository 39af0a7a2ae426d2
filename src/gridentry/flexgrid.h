// The grid inside GridEntry: rows and columns of text cells over one painted
// view, with fixed rows and columns, sizes in twips and whole-cell scrolling.
//
// The one idea to hold: ColPos and RowPos are positions relative to the
// grid's own top-left edge (its border included) as the cells stand on the
// screen now, so a scrolled column reports where it is drawn, and a column
// scrolled out to the left reports a position left of the fixed columns.
// Whatever GridEntry lays over a cell is placed from these numbers alone.
#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QVector>

#include <optional>

namespace Moravel {

inline constexpr int kTwipsPerPixel = 15;

class FlexGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int rows() const { return int(m_rows.size()); }
    void setRows(int count);
    int cols() const { return int(m_cols.size()); }
    void setCols(int count);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int count);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int count);

    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    int topRow() const { return m_topRow; }
    int leftCol() const { return m_leftCol; }
    // Scrolls as little as needed for the cell to show whole (as far as it fits).
    void showCell(int row, int col);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    QPixmap cellPicture() const;
    void setCellPicture(const QPixmap &picture);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int rowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);
    int colPos(int col) const;
    int rowPos(int row) const;
    bool colIsVisible(int col) const;
    bool rowIsVisible(int row) const;
    int cellLeft() const { return colPos(m_col); }
    int cellTop() const { return rowPos(m_row); }
    int cellWidth() const { return colWidth(m_col); }
    int cellHeight() const { return rowHeight(m_row); }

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
    void clearCells();

    QString formatString() const { return m_formatString; }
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
    int scrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);
    bool scrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool track);
    int selectionMode() const { return m_selectionMode; }
    void setSelectionMode(int mode);
    bool allowBigSelection() const { return m_allowBigSelection; }
    void setAllowBigSelection(bool allow) { m_allowBigSelection = allow; }
    int allowUserResizing() const { return m_allowUserResizing; }
    void setAllowUserResizing(int mode);
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    bool redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    void refresh();

    // Converts a width or height in twips to whole pixels, the same way for
    // every edge, so cells laid side by side never leave gaps.
    static int toPixels(int twips);

signals:
    void enterCell();
    void leaveCell();
    void rowColChange();
    void selChange();
    void scrolled();
    void clicked();
    void doubleClicked();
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
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    struct Column
    {
        int width = -1; // twips; -1 = default
        int alignment = 9;
        int fixedAlignment = 9;
        int data = 0;
        bool merge = false;
    };
    struct Row
    {
        QVector<QString> cells;
        QVector<QPixmap> pictures; // empty until a picture is set
        int height = -1;           // twips; -1 = default
        int data = 0;
        bool merge = false;
    };

    void checkRow(int row) const;
    void checkCol(int col) const;
    int defaultRowHeight() const;
    int defaultColWidth() const;
    int rowTop(int row) const;  // twips from the first row, unscrolled
    int colLeft(int col) const; // twips from the first column, unscrolled
    void invalidateRowTops() { m_rowTopsValid = false; }
    int borderTwips() const;
    void setCurrentCell(int row, int col, bool raiseEvents = true);
    void setSelection(int rowSel, int colSel);
    void setTopLeft(int topRow, int leftCol);
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    void applyFrame();
    void applyCursor();
    struct Hit
    {
        int row = -1;
        int col = -1;
    };
    Hit hitTest(const QPoint &viewportPos) const;
    int resizeEdgeAt(const QPoint &viewportPos, Qt::Orientation *orientation) const;
    void paintCell(QPainter &p, int row, int col, const QRect &rect, const QString &text, bool fixed, bool selected);
    void emitMouse(QMouseEvent *event, int which);

    QVector<Row> m_rows;
    QVector<Column> m_cols;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_topRow = 0;
    int m_leftCol = 0;
    int m_rowHeightMin = 0;
    mutable QVector<int> m_rowTops;
    mutable bool m_rowTopsValid = false;
    Looks m_looks;
    QString m_formatString;
    int m_borderStyle = 1;
    int m_appearance = 0;
    int m_scrollBars = 3;
    bool m_scrollTrack = false;
    int m_selectionMode = 0;
    bool m_allowBigSelection = true;
    int m_allowUserResizing = 3;
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    bool m_redraw = true;
    bool m_syncingScrollBars = false;
    // A drag on a grid line of the fixed area, resizing a column or row.
    int m_resizeIndex = -1;
    Qt::Orientation m_resizeOrientation = Qt::Horizontal;
    int m_resizeOrigin = 0;
    int m_resizeStartSize = 0;
    bool m_selecting = false;
};

} // namespace Moravel
