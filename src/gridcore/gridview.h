// The painted grid: one widget draws every cell of its GridModel, never a
// widget per cell, so ten thousand rows fill and scroll at once. Rows and
// columns count from 0; the first fixedRows() rows and fixedCols() columns
// are the fixed ones (captions, row numbers) that do not scroll. Widths and
// heights are given in twips and read back as given; each column and row is
// drawn its own whole number of pixels, so a column under half a pixel wide
// (1 to 7 twips) is hidden, and positions read back in twips are where the
// cells stand on the screen, as scrolled.
//
// The view holds the mechanics both grids share: shape, cells, merging,
// twips geometry, scrolling, the current cell and the selection, colours and
// painting, and the moves of keys and mouse. How a grid reports them (its
// events and their arguments, its errors, the order of its notices) is the
// business of the class built on it, through the notices below.
#pragma once

#include "gridmodel.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>

#include <optional>
#include <vector>

namespace gridcore {

enum class SelectionMode { Free = 0, ByRow = 1, ByColumn = 2 };
enum class FocusRect { None = 0, Light = 1, Heavy = 2 };
enum class Highlight { Never = 0, Always = 1, WithFocus = 2 };
// Free merges equal neighbours in the rows and columns marked for it; the
// Restrict forms merge a cell only where the cells before it merge too.
enum class MergeCells { Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictBoth = 4 };
enum class GridLines { None = 0, Flat = 1, Inset = 2, Raised = 3 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class UserResizing { None = 0, Columns = 1, Rows = 2, Both = 3 };
enum class TextStyle { Flat = 0, Raised = 1, Inset = 2, RaisedLight = 3, InsetLight = 4 };

// Where the grids built on the view part ways, set once by each.
struct GridBehaviour
{
    int rowPadding = 3;              // pixels a default row is higher than its font
    bool clickScrolls = true;        // a click scrolls its cell whole into view
    bool greysWhenDisabled = false;  // a disabled grid draws its texts grey
    bool formatSetsColumns = false;  // a format string sets the column count (else: at least)
    bool formatAlignsFixed = true;   // "<", "^" and ">" also align the column's fixed cells
    int firstRowCaption = 1;         // the row captions after ";" start at this row
    bool mouseNoticesFirst = false;  // mouse notices come before the grid's own work (else after)
};

enum class MouseStep { Down, Move, Up };

class GridView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kDefaultColWidth = 960; // twips

    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    GridModel *model() const { return m_model; }
    const GridBehaviour &behaviour() const { return m_behaviour; }
    void setBehaviour(const GridBehaviour &behaviour);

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
    // (appended when index is -1 or past the end).
    void addItem(const QString &item, int index = -1);
    void removeItem(int row);
    void moveRow(int from, int to) { m_model->moveRow(from, to); }
    void moveColumn(int from, int to) { m_model->moveColumn(from, to); }
    // Every cell's text, look and picture; rows, columns and widths stay.
    void clear() { m_model->clearCells(); }

    // Captions and alignments of the columns: "<" left, "^" centre, ">" right
    // as the first character of a column's part, "|" between parts. Row 0
    // takes the captions as written (blanks kept) and each column the width
    // of its caption; a trailing bar is one more, empty, column. After ";"
    // come the captions of the rows, into column 0.
    void setFormatString(const QString &format);
    QString formatString() const { return m_formatString; }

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
    QPixmap cellPicture(int row, int col) const { return m_model->picture(row, col); }
    void setCellPicture(int row, int col, const QPixmap &picture) { m_model->setPicture(row, col, picture); }

    qint64 rowData(int row) const { return m_model->rowSettings(row).data; }
    void setRowData(int row, qint64 value);
    qint64 colData(int col) const { return m_model->columnSettings(col).data; }
    void setColData(int col, qint64 value);

    // ---- Columns and rows (twips)
    // A width of -1 is the default; 0 outside the grid.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Alignment colAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);
    Alignment fixedAlignment(int col) const;
    void setFixedAlignment(int col, Alignment alignment);
    // A height of -1 is the default; a row is never lower than
    // rowHeightMin(); 0 outside the grid.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The height of rows not given one; follows the font until set.
    int defaultRowHeight() const;
    void setDefaultRowHeight(int twips);
    int rowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);
    bool mergeRow(int row) const { return m_model->rowSettings(row).merge; }
    void setMergeRow(int row, bool merge);
    bool mergeCol(int col) const { return m_model->columnSettings(col).merge; }
    void setMergeCol(int col, bool merge);

    // ---- Current cell, selection, scrolling
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row) { setCurrentCell(row, m_col); }
    void setCol(int col) { setCurrentCell(m_row, col); }
    // One move: leaveCell (row() and col() still naming the cell left), then
    // enterCell, rowColChanged and selectionChanged; the selection shrinks to
    // the cell. Nothing is raised when the cell stays the same. A move by
    // code does not scroll; showCell() does. False for a cell not in the grid.
    bool setCurrentCell(int row, int col);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row) { setSelectionEnd(row, m_colSel); }
    int colSel() const { return m_colSel; }
    void setColSel(int col) { setSelectionEnd(m_rowSel, col); }
    // The first data cell current, the selection on it, scrolled to the
    // start, with no notice: a grid filled anew.
    void restart();
    // The far corner of the selection, the current cell its near one.
    void setSelectionEnd(int row, int col);
    bool isSelected(int row, int col) const;
    int topRow() const { return m_topRow; }
    void setTopRow(int row) { setTopLeft(row, m_leftCol); }
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col) { setTopLeft(m_topRow, col); }
    // One scroll to both; scrolled() once when anything moved.
    void setTopLeft(int topRow, int leftCol);
    // Scrolls as little as needed to show the cell whole, as far as it fits.
    void showCell(int row, int col);
    // Part of the row (column) shows, and it is not hidden.
    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    // The cell under the pointer at the last mouse event; -1 off the cells.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    // ---- Geometry: pixels in the grid widget's coordinates, as scrolled
    QRect cellRect(int row, int col) const;
    // The cell under a point of the grid widget; {-1, -1} off the cells.
    QPair<int, int> cellAt(const QPoint &pos) const;
    // The same in the viewport's coordinates.
    QRect viewportCellRect(int row, int col) const;
    QPair<int, int> viewportCellAt(const QPoint &pos) const;
    int colPixels(int col) const;
    int rowPixels(int row) const;

    // ---- Geometry: twips from the grid's own top-left corner (its border
    // included), as scrolled: grid left + colPos(c) is where column c is
    // drawn, and a column scrolled out to the left stands left of the fixed
    // columns. 0 outside the grid.
    int colPos(int col) const;
    int rowPos(int row) const;

    // ---- Looks and behaviour
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);
    // Draws now, not on the next turn of the event loop.
    void repaintNow();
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
    TextStyle textStyle() const { return m_textStyle; }
    void setTextStyle(TextStyle style);
    TextStyle textStyleFixed() const { return m_textStyleFixed; }
    void setTextStyleFixed(TextStyle style);
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);
    bool scrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    UserResizing allowUserResizing() const { return m_userResizing; }
    void setAllowUserResizing(UserResizing resizing) { m_userResizing = resizing; }
    // A click on a caption selects its whole column (row, or the whole grid
    // for the corner).
    bool allowBigSelection() const { return m_allowBigSelection; }
    void setAllowBigSelection(bool on) { m_allowBigSelection = on; }
    // The pointer over the cells; none for the viewport's own.
    void setPointer(const std::optional<QCursor> &pointer);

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

signals:
    void clicked();
    void doubleClicked();
    void enterCell();
    void leaveCell();
    void rowColChanged();
    void selectionChanged();
    void scrolled();

protected:
    // Around one move of the current cell, whose several notices make one
    // step for whoever listens.
    virtual void moveBegun() {}
    virtual void moveEnded() {}

    // What the grid built on the view tells of its mouse, keys and focus.
    // A mouse notice comes before or after the grid's own work on the event,
    // as the behaviour says; a double-click is noticed as a press.
    virtual void mouseNotice(MouseStep step, const QMouseEvent *event);
    // A key down, before the grid moves: the key to act on (a Qt::Key), 0
    // when the notice took the key away; the modifiers may change too.
    virtual int keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &modifiers);
    // A key that moves nothing: whether the grid keeps it (else it travels
    // on to the grid's parents).
    virtual bool keyPressNotice(const QKeyEvent *event);
    virtual void keyUpNotice(const QKeyEvent *event);
    virtual void focusNotice(const QFocusEvent *event);

    // A move key (arrows, Page Up and Down, Home and End, with Ctrl to the
    // first or last row, with Shift stretching the selection) applied to the
    // current cell, scrolled into view. False for any other key.
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    // The mouse cell of a point of the viewport, kept for mouseRow().
    void noteMouseCell(const QPoint &viewportPos);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    struct Block
    {
        int row0, row1, col0, col1;
    };

    void modelReset();
    void sizesChanged();
    void refresh();
    void clampCurrent();
    void changeColumn(int col, const std::function<void(ColumnSettings &)> &change);
    void changeRow(int row, const std::function<void(RowSettings &)> &change);
    void setLook(int row, int col, const std::function<void(CellLook &)> &change);

    int uniformRowPixels() const;
    int rowTopPixels(int row) const; // in the viewport, as scrolled
    int colLeftPixels(int col) const;
    qint64 rowsHeight(int first, int last) const; // pixels of rows first..last-1
    qint64 colsWidth(int first, int last) const;  // pixels of columns first..last-1
    void ensurePrefixes() const;
    int fixedHeight() const;
    int fixedWidth() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    int rowAtY(int y) const;
    int colAtX(int x) const;
    int resizeEdgeAt(const QPoint &pos, Qt::Orientation *orientation) const;
    void showPointer(const QPoint &pos);
    // The grid's own work on a mouse press, move and release: resizing
    // columns and rows on the captions' lines, selecting, moving the current
    // cell. releaseAt() answers whether the press was a click (not a resize).
    void pressAt(const QMouseEvent *event);
    void dragTo(const QMouseEvent *event);
    bool releaseAt(const QMouseEvent *event);

    Block blockOf(int row, int col) const;
    bool mergesRight(int row, int col) const;
    bool mergesDown(int row, int col) const;
    void paintBlock(QPainter &p, const Block &b, const QRect &rect) const;
    bool showsHighlight() const;
    int nextVisibleCol(int from, int step) const;

    GridModel *m_model;
    GridBehaviour m_behaviour;
    mutable std::vector<qint64> m_rowPrefix; // pixels above each row, when rows differ
    mutable std::vector<qint64> m_colPrefix; // pixels left of each column
    mutable bool m_prefixesValid = false;
    int m_defaultRowHeight = -1; // twips; -1 follows the font
    int m_rowHeightMin = 0;
    mutable int m_uniformRowPixels = -1;
    bool m_parked = false; // current row pushed into the fixed rows for want of others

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
    bool m_dragging = false;
    bool m_suppressClick = false;
    int m_resizeIndex = -1;
    Qt::Orientation m_resizeOrientation = Qt::Horizontal;
    int m_resizeOrigin = 0;
    int m_resizeStartSize = 0;
    bool m_allowBigSelection = false;
    SelectionMode m_selectionMode = SelectionMode::Free;
    FocusRect m_focusRect = FocusRect::Light;
    Highlight m_highlight = Highlight::Always;
    MergeCells m_mergeCells = MergeCells::Never;
    GridLines m_gridLines = GridLines::Flat;
    GridLines m_gridLinesFixed = GridLines::Inset;
    int m_gridLineWidth = 1;
    TextStyle m_textStyle = TextStyle::Flat;
    TextStyle m_textStyleFixed = TextStyle::Flat;
    ScrollBars m_scrollBars = ScrollBars::Both;
    UserResizing m_userResizing = UserResizing::None;
    std::optional<QCursor> m_pointer;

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

} // namespace gridcore
