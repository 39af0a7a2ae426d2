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
#pragma once

#include "flexgridmodel.h"
#include "keys.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <functional>
#include <vector>

class Recordset;

struct GridMouse
{
    Qt::MouseButton button = Qt::NoButton; // the button pressed or released
    Qt::MouseButtons buttons;              // those held
    Qt::KeyboardModifiers modifiers;
    QPoint pos;                            // in the grid widget's coordinates
};

class FlexGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Values as the grids' settings number them.
    enum class Alignment {
        LeftTop = 0, Left = 1, LeftBottom = 2,
        CentreTop = 3, Centre = 4, CentreBottom = 5,
        RightTop = 6, Right = 7, RightBottom = 8,
        General = 9, // numbers right, other text left
    };
    enum class SelectionMode { Free = 0, ByRow = 1, ByColumn = 2 };
    enum class FocusRect { None = 0, Light = 1, Heavy = 2 };
    enum class Highlight { Never = 0, Always = 1, WithFocus = 2 };
    // Free merges equal neighbours in the rows and columns marked for it;
    // the Restrict forms merge a cell only where the cells before it merge.
    enum class MergeCells { Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictBoth = 4 };
    enum class GridLines { None = 0, Flat = 1, Inset = 2, Raised = 3 };
    enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum class UserResizing { None = 0, Columns = 1, Rows = 2, Both = 3 };

    static constexpr int kDefaultColWidth = 960; // twips

    explicit FlexGrid(QWidget *parent = nullptr);
    FlexGrid(const QString &name, QWidget *parent);
    ~FlexGrid() override;

    FlexGridModel *model() const { return m_model; }

    // ---- Shape
    int rows() const { return m_model->rows(); }
    void setRows(int rows);
    int cols() const { return m_model->cols(); }
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    // A row whose cells are the tab-separated parts of item, before `index`
    // (appended when index is -1).
    void addItem(const QString &item, int index = -1);
    // Refused (with a warning) when it would leave no row below the fixed ones.
    void removeItem(int row);
    // Every cell's text and look; rows, columns and widths stay.
    void clear();

    // Captions and alignments of the columns: "<" left, "^" centre, ">" right
    // as the first character of a column's part, "|" between parts. Row 0
    // takes the captions as written (blanks kept) and each column the width
    // of its caption; the grid gets at least as many columns as parts (a
    // trailing bar adds an empty one). After ";" come the captions of the
    // rows, into column 0 from row 1.
    void setFormatString(const QString &format);
    QString formatString() const { return m_formatString; }

    // Binds a record set: one column per field after the fixed columns, the
    // field names in the last fixed row, one row per record after the fixed
    // rows, Null shown as empty. Column widths stay as set.
    void fillFrom(const Recordset &records);

    // ---- Cells
    QString textMatrix(int row, int col) const { return m_model->text(row, col); }
    void setTextMatrix(int row, int col, const QString &text) { m_model->setText(row, col, text); }
    // The current cell's text.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Alignment alignment);

    qint64 rowData(int row) const { return m_model->rowData(row); }
    void setRowData(int row, qint64 value) { m_model->setRowData(row, value); }
    qint64 colData(int col) const;
    void setColData(int col, qint64 value);

    // ---- Columns and rows (twips)
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Alignment colAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);
    Alignment fixedAlignment(int col) const;
    void setFixedAlignment(int col, Alignment alignment);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The height of rows not given one; follows the font until set.
    int defaultRowHeight() const;
    void setDefaultRowHeight(int twips);
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool merge);

    // ---- Current cell, selection, scrolling
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row) { setCurrentCell(row, m_col); }
    void setCol(int col) { setCurrentCell(m_row, col); }
    // One move: leaveCell, then enterCell and rowColChanged; the selection
    // shrinks to the cell. Nothing is raised when the cell stays the same.
    void setCurrentCell(int row, int col);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int colSel() const { return m_colSel; }
    void setColSel(int col);
    bool isSelected(int row, int col) const;
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // Scrolls as little as needed to show the cell.
    void showCell(int row, int col);
    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    // ---- Geometry: pixels in the grid widget's coordinates
    QRect cellRect(int row, int col) const;
    // The cell under a point of the grid widget; {-1, -1} outside the cells.
    QPair<int, int> cellAt(const QPoint &pos) const;

    // ---- Geometry: twips from the grid's own top-left corner (its border
    // included), as scrolled: grid left + colPos(c) is where column c is drawn
    int colPos(int col) const;
    int rowPos(int row) const;
    int cellLeft() const { return colPos(m_col); }
    int cellTop() const { return rowPos(m_row); }
    int cellWidth() const;
    int cellHeight() const;

    // ---- Looks and behaviour
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);
    SelectionMode selectionMode() const { return m_selectionMode; }
    void setSelectionMode(SelectionMode mode);
    FocusRect focusRect() const { return m_focusRect; }
    void setFocusRect(FocusRect rect);
    Highlight highlight() const { return m_highlight; }
    void setHighlight(Highlight highlight);
    MergeCells mergeCells() const { return m_mergeCells; }
    void setMergeCells(MergeCells merge);
    GridLines gridLines() const { return m_gridLines; }
    void setGridLines(GridLines lines);
    GridLines gridLinesFixed() const { return m_gridLinesFixed; }
    void setGridLinesFixed(GridLines lines);
    int gridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int pixels);
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);
    bool scrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    UserResizing allowUserResizing() const { return m_userResizing; }
    void setAllowUserResizing(UserResizing resizing) { m_userResizing = resizing; }

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    QColor backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor &c);
    QColor foreColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor &c);
    QColor backColorSel() const { return m_backColorSel; }
    void setBackColorSel(const QColor &c);
    QColor foreColorSel() const { return m_foreColorSel; }
    void setForeColorSel(const QColor &c);
    QColor backColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(const QColor &c);
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &c);
    QColor gridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(const QColor &c);

    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();
    void enterCell();
    void leaveCell();
    void rowColChanged();
    void selectionChanged();
    void scrolled();
    void keyDown(KeyDown &key);
    void keyPress(KeyPress &key);
    void keyUp(KeyDown &key);
    void mouseDown(const GridMouse &mouse);
    void mouseMove(const GridMouse &mouse);
    void mouseUp(const GridMouse &mouse);
    void gotFocus();
    void lostFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    struct Column
    {
        int width = -1; // twips; -1 for the default
        Alignment alignment = Alignment::General;
        Alignment fixedAlignment = Alignment::Left;
        bool merge = false;
        qint64 data = 0;
    };
    struct Block
    {
        int row0, row1, col0, col1;
    };

    void init();
    void modelReset();
    void rowsInserted(const QModelIndex &, int first, int last);
    void rowsRemoved(const QModelIndex &, int first, int last);
    void columnsChanged();
    void refresh();
    void clampCurrent();

    int colPixels(int col) const;
    int rowPixels(int row) const;
    int uniformRowPixels() const;
    int rowTopPixels(int row) const;    // in the viewport, as scrolled
    int colLeftPixels(int col) const;
    qint64 rowsHeight(int first, int last) const; // pixels of rows first..last-1
    void ensureRowPrefix() const;
    int fixedHeight() const;
    int fixedWidth() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    QPoint cellOrigin() const;
    QPair<int, int> cellAtViewport(const QPoint &pos) const;
    int resizeEdgeAt(const QPoint &pos) const;

    Block blockOf(int row, int col) const;
    bool mergesRight(int row, int col) const;
    bool mergesDown(int row, int col) const;
    void paintBlock(QPainter &p, const Block &b, const QRect &rect) const;
    Qt::Alignment qtAlignment(Alignment a, const QString &text) const;
    bool showsHighlight() const;

    void moveTo(int row, int col, bool extend, bool scroll);
    void setSelectionEnd(int row, int col);
    int nextVisibleCol(int from, int step) const;
    void setLook(int row, int col, const std::function<void(CellLook &)> &change);
    GridMouse mouseInfo(const QMouseEvent *event) const;

    FlexGridModel *m_model;
    std::vector<Column> m_columns;
    std::vector<int> m_rowHeights;   // twips per row, -1 default; empty when all default
    std::vector<bool> m_mergeRows;   // empty when no row merges
    mutable std::vector<qint64> m_rowPrefix;
    mutable bool m_rowPrefixValid = false;
    int m_defaultRowHeight = -1;     // twips; -1 follows the font
    mutable int m_defaultRowPixels = -1;
    bool m_parked = false;           // current row pushed into the fixed rows for want of others

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    QString m_formatString;

    bool m_redraw = true;
    bool m_scrollTrack = false;
    bool m_wordWrap = false;
    bool m_settingScroll = false;
    bool m_suppressClick = false;
    bool m_dragging = false;
    int m_resizingCol = -1;
    SelectionMode m_selectionMode = SelectionMode::Free;
    FocusRect m_focusRect = FocusRect::Light;
    Highlight m_highlight = Highlight::Always;
    MergeCells m_mergeCells = MergeCells::Never;
    GridLines m_gridLines = GridLines::Flat;
    GridLines m_gridLinesFixed = GridLines::Inset;
    int m_gridLineWidth = 1;
    ScrollBars m_scrollBars = ScrollBars::Both;
    UserResizing m_userResizing = UserResizing::None;

    QColor m_backColor;
    QColor m_foreColor;
    QColor m_backColorFixed;
    QColor m_foreColorFixed;
    QColor m_backColorSel;
    QColor m_foreColorSel;
    QColor m_backColorBkg;
    QColor m_gridColor;
    QColor m_gridColorFixed;
};
