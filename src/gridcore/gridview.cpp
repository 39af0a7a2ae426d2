/*
 * Paints the model's cells directly on a scroll area's viewport and handles the current cell, the
 * selected range, scrolling, merging, resizing, keys and mouse. Setters write to the model or to
 * the view's own fields; a model change of size comes back by signal, clamps the current cell,
 * drops the cached measures, refits the scroll bars and asks for a repaint. Sizes are kept in
 * twips and turned into pixels for layout, while the scroll position is a whole top row and left
 * column just past the fixed ones. Mouse and key events pass through notice methods as well as the
 * view's own handling, in an order that the behaviour settings partly decide.
 */
#include "gridview.h"

#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace gridcore {

namespace {

constexpr int kTextMargin = 3; // pixels between a cell's edge and its text
constexpr int kResizeGrip = 3; // pixels either side of a grid line
constexpr int kWheelRows = 3;

// One row or column as it is to be painted: its index, and its start and size in viewport pixels.
struct Span
{
    int index;
    int pos;
    int size;
};

// The C locale is used, so 12.50 counts as a number whatever decimal sign the user's desktop has.
// Blank text is not a number and goes left.
bool looksNumeric(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    return ok;
}

Qt::Alignment qtAlignment(Alignment a, const QString &text)
{
    if (a == Alignment::General)
        return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    // The nine fixed positions come in threes: the group of three gives the horizontal side, the
    // remainder the vertical one. 7 is past 5, hence right, and 7 % 3 is 1, hence centred
    // vertically.
    const int v = int(a);
    const Qt::Alignment horizontal = v < 3 ? Qt::AlignLeft : v < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment vertical = v % 3 == 0 ? Qt::AlignTop : v % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return horizontal | vertical;
}

} // namespace

GridView::GridView(QWidget *parent)
    : QAbstractScrollArea(parent), m_model(new GridModel(this))
{
    // The colours are read once here; a later palette change does not replace them, but the colour
    // setters do.
    const QPalette &pal = QApplication::palette();
    m_foreColor = pal.color(QPalette::WindowText);
    m_backColor = pal.color(QPalette::Base);
    m_backColorFixed = pal.color(QPalette::Button);
    m_foreColorFixed = pal.color(QPalette::ButtonText);
    m_backColorSel = pal.color(QPalette::Highlight);
    m_foreColorSel = pal.color(QPalette::HighlightedText);
    m_backColorBkg = QColor(0x80, 0x80, 0x80);
    m_gridColor = QColor(0xC0, 0xC0, 0xC0);
    m_gridColorFixed = QColor(0x80, 0x80, 0x80);

    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Moves must arrive without a button held, or the resize cursor and the cell under the mouse
    // would not follow the pointer.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(m_scrollTrack);
    horizontalScrollBar()->setTracking(m_scrollTrack);

    connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::modelReset);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { sizesChanged(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { sizesChanged(); });
    connect(m_model, &GridModel::sizesChanged, this, &GridView::sizesChanged);
    // A changed text can join or split merged cells beside it, so the whole viewport is repainted,
    // not just the cell reported.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        if (m_redraw)
            viewport()->update();
    });
    // Done after the connections, so that the reset it raises runs through the view's own clamping
    // and layout.
    m_model->resize(2, 2);
}

GridView::~GridView() = default;

void GridView::setBehaviour(const GridBehaviour &behaviour)
{
    m_behaviour = behaviour;
    // The behaviour's row padding is part of the default row height, so the cached pixel height is
    // dropped; -1 marks it unknown.
    m_uniformRowPixels = -1;
    refresh();
}

// ---------------------------------------------------------------- model sync

void GridView::modelReset()
{
    // The fixed counts come down before sizesChanged, because the clamping and the scroll ranges
    // are worked out from them.
    m_fixedRows = std::min(m_fixedRows, rows());
    m_fixedCols = std::min(m_fixedCols, cols());
    sizesChanged();
}

void GridView::sizesChanged()
{
    clampCurrent();
    refresh();
}

// Brings the current cell and the selection's end back inside the grid without sending signals.
// m_parked marks a current row that sits among the fixed rows only because no other row was left.
// With one fixed row, going from 5 rows to 1 moves current row 3 to 0 and parks it; when rows
// return, it goes to row 1, the first that scrolls.
void GridView::clampCurrent()
{
    const int lastRow = std::max(0, rows() - 1);
    const int lastCol = std::max(0, cols() - 1);
    if (m_parked && rows() > m_fixedRows) {
        m_row = m_rowSel = m_fixedRows;
        m_parked = false;
    }
    if (m_row > lastRow) {
        m_row = lastRow;
        m_parked = m_row < m_fixedRows;
    }
    m_col = std::min(m_col, lastCol);
    m_rowSel = std::min(m_rowSel, lastRow);
    m_colSel = std::min(m_colSel, lastCol);
    m_topRow = std::max(m_topRow, m_fixedRows);
    m_leftCol = std::max(m_leftCol, m_fixedCols);
}

void GridView::refresh()
{
    // Must come first, since fitting the scroll bars asks for the prefix sums again. With redraw
    // off the layout is still kept up to date and only the repaint is withheld.
    m_prefixesValid = false;
    updateScrollBars();
    if (m_redraw)
        viewport()->update();
}

// ---------------------------------------------------------------- shape

void GridView::setRows(int n)
{
    n = std::max(0, n);
    if (n < m_fixedRows)
        m_fixedRows = n;
    m_model->resize(n, cols());
}

void GridView::setCols(int n)
{
    n = std::max(0, n);
    if (n < m_fixedCols)
        m_fixedCols = n;
    m_model->resize(rows(), n);
}

void GridView::setFixedRows(int n)
{
    // The count may equal the number of rows, in which case nothing scrolls.
    m_fixedRows = std::clamp(n, 0, rows());
    m_topRow = std::max(m_topRow, m_fixedRows);
    clampCurrent();
    refresh();
}

void GridView::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, cols());
    m_leftCol = std::max(m_leftCol, m_fixedCols);
    clampCurrent();
    refresh();
}

void GridView::addItem(const QString &item, int index)
{
    // An index outside the grid, -1 for example, appends the row; insertRow on its own would put a
    // negative one at the top.
    if (index < 0 || index > rows())
        index = rows();
    m_model->insertRow(index, item.split(QLatin1Char('\t')));
}

void GridView::removeItem(int row)
{
    m_model->removeRow(row);
}

// Text before the first semicolon gives column captions for row 0, text after it row captions for
// column 0, with bars between captions. In "<Code|>Price;A|B" the first column is aligned left and
// the second right, the marks are stripped from the captions, and A and B go down column 0.
void GridView::setFormatString(const QString &format)
{
    m_formatString = format;
    const qsizetype semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    const QFontMetrics fm(font());
    auto captionWidth = [&](const QString &caption) {
        // The same margins and line width that paintBlock takes off the cell, so a caption drawn
        // in the view's font fits its column exactly.
        return pixelsToTwips(fm.horizontalAdvance(caption) + 2 * kTextMargin + m_gridLineWidth);
    };

    if (!colPart.isEmpty()) {
        const QStringList parts = colPart.split(QLatin1Char('|'));
        // Missing columns are added, but surplus ones go only if the behaviour says so: three
        // captions in a grid of five columns otherwise leave all five.
        if (parts.size() > cols() || m_behaviour.formatSetsColumns)
            setCols(int(parts.size()));
        if (rows() < 1)
            setRows(1);
        for (int c = 0; c < parts.size(); ++c) {
            QString caption = parts[c];
            std::optional<Alignment> align;
            if (!caption.isEmpty()) {
                // Without a mark the column keeps the alignment it had. An empty caption has no
                // first character to look at, yet its column is still set to the bare margins.
                switch (caption.front().unicode()) {
                case '<': align = Alignment::Left; break;
                case '^': align = Alignment::Centre; break;
                case '>': align = Alignment::Right; break;
                default: break;
                }
            }
            ColumnSettings s = m_model->columnSettings(c);
            if (align) {
                caption.remove(0, 1);
                s.alignment = *align;
                if (m_behaviour.formatAlignsFixed)
                    s.fixedAlignment = *align;
            }
            s.width = captionWidth(caption);
            m_model->setText(0, c, caption);
            m_model->setColumnSettings(c, s);
        }
    }
    if (!rowPart.isEmpty()) {
        const QStringList parts = rowPart.split(QLatin1Char('|'));
        // Row captions start at the row the behaviour names, so the rows needed are the captions
        // plus that offset.
        const int first = m_behaviour.firstRowCaption;
        if (rows() < parts.size() + first)
            setRows(int(parts.size()) + first);
        if (cols() < 1)
            setCols(1);
        // Starts from the present width, which the column part may just have set, so row captions
        // can widen column 0 but not narrow it.
        int widest = colWidth(0);
        for (int r = 0; r < parts.size(); ++r) {
            m_model->setText(r + first, 0, parts[r]);
            widest = std::max(widest, captionWidth(parts[r]));
        }
        changeColumn(0, [&](ColumnSettings &s) { s.width = widest; });
    }
    refresh();
}

// ---------------------------------------------------------------- cells

void GridView::setLook(int row, int col, const std::function<void(CellLook &)> &change)
{
    if (!m_model->contains(row, col)) {
        qWarning("Grid %s: no cell (%d, %d)", qPrintable(objectName()), row, col);
        return;
    }
    // The look is copied, changed and handed back whole, because the model gives out a const
    // reference and sends its change signal from its own setLook.
    CellLook look = m_model->look(row, col);
    change(look);
    m_model->setLook(row, col, look);
}

QColor GridView::cellForeColor(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    // The flag decides, not the colour value, since 0 is also a possible colour. Without it the
    // cell takes the fixed or the ordinary colour, by its position.
    if (l.has(CellLook::HasFore))
        return QColor::fromRgb(l.fore);
    return (row < m_fixedRows || col < m_fixedCols) ? m_foreColorFixed : m_foreColor;
}

void GridView::setCellForeColor(int row, int col, const QColor &color)
{
    setLook(row, col, [&](CellLook &l) {
        l.fore = color.rgb();
        // An invalid colour clears the flag, which returns the cell to the grid's own colour.
        l.flags = color.isValid() ? (l.flags | CellLook::HasFore) : (l.flags & ~CellLook::HasFore);
    });
}

QColor GridView::cellBackColor(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    if (l.has(CellLook::HasBack))
        return QColor::fromRgb(l.back);
    return (row < m_fixedRows || col < m_fixedCols) ? m_backColorFixed : m_backColor;
}

void GridView::setCellBackColor(int row, int col, const QColor &color)
{
    setLook(row, col, [&](CellLook &l) {
        l.back = color.rgb();
        l.flags = color.isValid() ? (l.flags | CellLook::HasBack) : (l.flags & ~CellLook::HasBack);
    });
}

bool GridView::cellFontBold(int row, int col) const
{
    return m_model->look(row, col).has(CellLook::Bold);
}

void GridView::setCellFontBold(int row, int col, bool bold)
{
    setLook(row, col, [&](CellLook &l) {
        l.flags = bold ? (l.flags | CellLook::Bold) : (l.flags & ~CellLook::Bold);
    });
}

Alignment GridView::cellAlignment(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    // A negative alignment means none was set on the cell, and the column's is used: the fixed one
    // in fixed rows and columns, the ordinary one elsewhere.
    if (l.alignment >= 0)
        return Alignment(l.alignment);
    return (row < m_fixedRows || col < m_fixedCols) ? fixedAlignment(col) : colAlignment(col);
}

void GridView::setCellAlignment(int row, int col, Alignment alignment)
{
    setLook(row, col, [&](CellLook &l) { l.alignment = qint8(alignment); });
}

void GridView::changeColumn(int col, const std::function<void(ColumnSettings &)> &change)
{
    if (col < 0 || col >= cols())
        return;
    // Column setters change a copy and give it back, so that the model can compare the widths and
    // choose between a new layout and a repaint. A column outside the grid is left alone before
    // the callback runs.
    ColumnSettings s = m_model->columnSettings(col);
    change(s);
    m_model->setColumnSettings(col, s);
}

void GridView::changeRow(int row, const std::function<void(RowSettings &)> &change)
{
    if (row < 0 || row >= rows())
        return;
    // For a row without settings this copies the defaults; the model starts keeping row settings
    // only if the change made them differ.
    RowSettings s = m_model->rowSettings(row);
    change(s);
    m_model->setRowSettings(row, s);
}

void GridView::setRowData(int row, qint64 value)
{
    changeRow(row, [&](RowSettings &s) { s.data = value; });
}

void GridView::setColData(int col, qint64 value)
{
    changeColumn(col, [&](ColumnSettings &s) { s.data = value; });
}

// ---------------------------------------------------------------- columns and rows

int GridView::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    // A negative width means the default. 0 is a real width and hides the column.
    const int w = m_model->columnSettings(col).width;
    return w < 0 ? kDefaultColWidth : w;
}

void GridView::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols()) {
        qWarning("Grid %s: no column %d", qPrintable(objectName()), col);
        return;
    }
    // Anything below -1 is brought to -1, the mark for the default width.
    changeColumn(col, [&](ColumnSettings &s) { s.width = std::max(-1, twips); });
}

Alignment GridView::colAlignment(int col) const
{
    return m_model->columnSettings(col).alignment;
}

void GridView::setColAlignment(int col, Alignment alignment)
{
    changeColumn(col, [&](ColumnSettings &s) { s.alignment = alignment; });
}

Alignment GridView::fixedAlignment(int col) const
{
    return m_model->columnSettings(col).fixedAlignment;
}

void GridView::setFixedAlignment(int col, Alignment alignment)
{
    changeColumn(col, [&](ColumnSettings &s) { s.fixedAlignment = alignment; });
}

// Without a height set by the caller, the font's height plus the behaviour's padding decides,
// converted from pixels to twips. The minimum row height applies in both cases.
int GridView::defaultRowHeight() const
{
    if (m_defaultRowHeight >= 0)
        return std::max(m_defaultRowHeight, m_rowHeightMin);
    return std::max(pixelsToTwips(QFontMetrics(font()).height() + m_behaviour.rowPadding), m_rowHeightMin);
}

void GridView::setDefaultRowHeight(int twips)
{
    // Negative input becomes 0, so once this has been called the height no longer follows the
    // font.
    m_defaultRowHeight = std::max(0, twips);
    m_uniformRowPixels = -1;
    refresh();
}

void GridView::setRowHeightMin(int twips)
{
    m_rowHeightMin = std::max(0, twips);
    m_uniformRowPixels = -1;
    refresh();
}

int GridView::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    const int h = m_model->rowSettings(row).height;
    // The minimum applies to a row's own height too: with a minimum of 300, a row set to 0 is
    // still 300 high. Only with a minimum of 0 can it be hidden.
    return h < 0 ? defaultRowHeight() : std::max(h, m_rowHeightMin);
}

void GridView::setRowHeight(int row, int twips)
{
    changeRow(row, [&](RowSettings &s) { s.height = std::max(-1, twips); });
}

void GridView::setMergeRow(int row, bool merge)
{
    changeRow(row, [&](RowSettings &s) { s.merge = merge; });
}

void GridView::setMergeCol(int col, bool merge)
{
    changeColumn(col, [&](ColumnSettings &s) { s.merge = merge; });
}

// ---------------------------------------------------------------- measures

int GridView::colPixels(int col) const
{
    return twipsToPixels(colWidth(col));
}

// Cached because layout, painting and hit tests ask for it constantly. Whatever feeds
// defaultRowHeight, that is the font, the padding, the default and the minimum, must set the cache
// back to -1 when it changes.
int GridView::uniformRowPixels() const
{
    if (m_uniformRowPixels < 0)
        m_uniformRowPixels = twipsToPixels(defaultRowHeight());
    return m_uniformRowPixels;
}

// Gives rowHeight in pixels, but without looking at single rows while none has its own height. The
// two must follow the same rules, or positions reported in twips would part from what is painted.
int GridView::rowPixels(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    if (!m_model->hasRowHeights())
        return uniformRowPixels();
    const int h = m_model->rowSettings(row).height;
    return h < 0 ? uniformRowPixels() : twipsToPixels(std::max(h, m_rowHeightMin));
}

// Entry i is the pixel distance from the start of column 0 to the start of column i, with one more
// entry for the total. Widths of 50, 0 and 30 give 0, 50, 50, 80. Each width is rounded to pixels
// before it is added, so the edges agree with the painted cells.
void GridView::ensurePrefixes() const
{
    if (m_prefixesValid)
        return;
    m_colPrefix.assign(size_t(cols()) + 1, 0);
    for (int c = 0; c < cols(); ++c)
        m_colPrefix[size_t(c) + 1] = m_colPrefix[size_t(c)] + colPixels(c);
    // While the rows share one height, positions come from a multiplication, and a grid with many
    // rows needs no array for them.
    if (m_model->hasRowHeights()) {
        m_rowPrefix.assign(size_t(rows()) + 1, 0);
        for (int r = 0; r < rows(); ++r)
            m_rowPrefix[size_t(r) + 1] = m_rowPrefix[size_t(r)] + rowPixels(r);
    } else {
        m_rowPrefix.clear();
    }
    m_prefixesValid = true;
}

// Covers the rows from first up to but not including last: with rows 20 pixels high, 2 to 5 gives
// 60.
qint64 GridView::rowsHeight(int first, int last) const
{
    first = std::clamp(first, 0, rows());
    last = std::clamp(last, 0, rows());
    if (!m_model->hasRowHeights())
        return qint64(last - first) * uniformRowPixels();
    ensurePrefixes();
    return m_rowPrefix[size_t(last)] - m_rowPrefix[size_t(first)];
}

qint64 GridView::colsWidth(int first, int last) const
{
    first = std::clamp(first, 0, cols());
    last = std::clamp(last, 0, cols());
    ensurePrefixes();
    return m_colPrefix[size_t(last)] - m_colPrefix[size_t(first)];
}

int GridView::fixedHeight() const
{
    return int(rowsHeight(0, m_fixedRows));
}

int GridView::fixedWidth() const
{
    return int(colsWidth(0, m_fixedCols));
}

// A row scrolled away above the top row gets a place before the end of the fixed area, possibly a
// negative one. With one fixed row, 20-pixel rows and top row 5, row 5 starts at 20 and row 4 at
// 0. paintEvent relies on this for merged blocks that begin above the view.
int GridView::rowTopPixels(int row) const
{
    if (row < m_fixedRows)
        return int(rowsHeight(0, row));
    return fixedHeight() + int(rowsHeight(0, row) - rowsHeight(0, m_topRow));
}

int GridView::colLeftPixels(int col) const
{
    if (col < m_fixedCols)
        return int(colsWidth(0, col));
    return fixedWidth() + int(colsWidth(0, col) - colsWidth(0, m_leftCol));
}

// The furthest the grid scrolls down, with the last rows filling the view. With 100 rows of 20
// pixels, one of them fixed, and a viewport of 210, there is room for 190 / 20 = 9 rows, so the
// answer is 91.
int GridView::maxTopRow() const
{
    if (rows() <= m_fixedRows)
        return m_fixedRows;
    const qint64 avail = viewport()->height() - fixedHeight();
    int top = rows();
    if (!m_model->hasRowHeights()) {
        const int h = uniformRowPixels();
        // Rows without height would divide by zero; they are taken to fit together, and nothing
        // scrolls.
        const qint64 fit = h > 0 ? avail / h : rows();
        top = int(std::max<qint64>(m_fixedRows, rows() - fit));
    } else {
        // The first row from which the rest fits: the prefix at it is at
        // least the whole height less the room.
        ensurePrefixes();
        const qint64 wanted = m_rowPrefix.back() - avail;
        top = int(std::lower_bound(m_rowPrefix.begin() + m_fixedRows, m_rowPrefix.end(), wanted) - m_rowPrefix.begin());
    }
    // When not even the last row fits, it still becomes the top row instead of leaving the view
    // empty.
    return std::clamp(top, m_fixedRows, rows() - 1);
}

int GridView::maxLeftCol() const
{
    if (cols() <= m_fixedCols)
        return m_fixedCols;
    ensurePrefixes();
    // The first column whose start is at or past the total less the room. Four columns of 100 in a
    // view of 250 need a start of at least 150, so the search stops at 200, column 2.
    const qint64 wanted = m_colPrefix.back() - (viewport()->width() - fixedWidth());
    const int left = int(std::lower_bound(m_colPrefix.begin() + m_fixedCols, m_colPrefix.end(), wanted) - m_colPrefix.begin());
    return std::clamp(left, m_fixedCols, cols() - 1);
}

void GridView::updateScrollBars()
{
    // Changing a policy or a range can show or hide a bar, which resizes the viewport and comes
    // back here through resizeEvent. Restoring the earlier value, not false, keeps the outer
    // call's guard in place.
    const bool settingBefore = m_settingScroll;
    m_settingScroll = true;
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
    setVerticalScrollBarPolicy(policy(int(m_scrollBars) & int(ScrollBars::Vertical)));
    setHorizontalScrollBarPolicy(policy(int(m_scrollBars) & int(ScrollBars::Horizontal)));

    // Keeps the page step from dividing by zero when rows have no height.
    const int h = std::max(1, uniformRowPixels());
    const int pageRows = std::max(1, (viewport()->height() - fixedHeight()) / h);
    // The bars count from the first row or column that scrolls: with 2 fixed rows, value 5 stands
    // for top row 7.
    verticalScrollBar()->setRange(0, maxTopRow() - m_fixedRows);
    verticalScrollBar()->setPageStep(pageRows);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setValue(m_topRow - m_fixedRows);
    horizontalScrollBar()->setRange(0, maxLeftCol() - m_fixedCols);
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setValue(m_leftCol - m_fixedCols);
    m_settingScroll = settingBefore;
    // The range may have pulled the scroll position back.
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
}

// The pixel offsets are ignored. The position is read back from the bars in whole rows and
// columns, and the viewport is painted anew instead of shifted.
void GridView::scrollContentsBy(int, int)
{
    // The view is setting the bars itself and updates its position and signals on its own.
    if (m_settingScroll)
        return;
    const int top = m_fixedRows + verticalScrollBar()->value();
    const int left = m_fixedCols + horizontalScrollBar()->value();
    if (top == m_topRow && left == m_leftCol)
        return;
    m_topRow = top;
    m_leftCol = left;
    if (m_redraw)
        viewport()->update();
    emit scrolled();
}

void GridView::setTopLeft(int topRow, int leftCol)
{
    topRow = std::clamp(topRow, m_fixedRows, std::max(m_fixedRows, maxTopRow()));
    leftCol = std::clamp(leftCol, m_fixedCols, std::max(m_fixedCols, maxLeftCol()));
    // A position already reached, or clamped to the present one, sends no scrolled signal.
    if (topRow == m_topRow && leftCol == m_leftCol)
        return;
    // Holds back scrollContentsBy, so moving both bars gives one scrolled signal and not two.
    m_settingScroll = true;
    verticalScrollBar()->setValue(topRow - m_fixedRows);
    horizontalScrollBar()->setValue(leftCol - m_fixedCols);
    m_settingScroll = false;
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
    if (m_redraw)
        viewport()->update();
    emit scrolled();
}

// Scrolls as little as it can. A row above the view becomes the top row, and a row already in full
// view or among the fixed ones leaves the position alone; columns work the same way.
void GridView::showCell(int row, int col)
{
    int top = m_topRow;
    if (row >= m_fixedRows && row < rows()) {
        const qint64 avail = viewport()->height() - fixedHeight();
        if (row < top) {
            top = row;
        } else if (rowsHeight(top, row + 1) > avail) {
            // Starting with the row itself at the top, rows above are added while they still fit.
            // With 20-pixel rows, room for 100 and row 12 wanted, the top row becomes 8, as rows 8
            // to 12 take exactly 100. A row taller than the room shows from its start.
            top = row;
            while (top > m_fixedRows && rowsHeight(top - 1, row + 1) <= avail)
                --top;
        }
    }
    int left = m_leftCol;
    if (col >= m_fixedCols && col < cols()) {
        const qint64 avail = viewport()->width() - fixedWidth();
        if (col < left) {
            left = col;
        } else if (colsWidth(left, col + 1) > avail) {
            left = col;
            while (left > m_fixedCols && colsWidth(left - 1, col + 1) <= avail)
                --left;
        }
    }
    setTopLeft(top, left);
}

// ---------------------------------------------------------------- geometry

QRect GridView::viewportCellRect(int row, int col) const
{
    if (!m_model->contains(row, col))
        return {};
    return QRect(colLeftPixels(col), rowTopPixels(row), colPixels(col), rowPixels(row));
}

// Shifts the rectangle by the frame, from the viewport's coordinates to the widget's own; cellAt
// goes the other way. It covers the single cell, not a merged block.
QRect GridView::cellRect(int row, int col) const
{
    if (!m_model->contains(row, col))
        return {};
    return viewportCellRect(row, col).translated(contentsRect().topLeft());
}

QPair<int, int> GridView::cellAt(const QPoint &pos) const
{
    return viewportCellAt(pos - contentsRect().topLeft());
}

int GridView::rowAtY(int y) const
{
    const int fh = fixedHeight();
    if (y < fh) {
        for (int r = 0; r < m_fixedRows; ++r)
            if (y < rowTopPixels(r) + rowPixels(r))
                return r;
        return -1;
    }
    // The distance from the top of row 0 as if nothing were scrolled. With one fixed row, 20-pixel
    // rows and top row 5, y = 45 gives 45 - 20 + 100 = 125, which is row 6.
    const qint64 unscrolled = y - fh + rowsHeight(0, m_topRow);
    if (!m_model->hasRowHeights()) {
        const int h = uniformRowPixels();
        const qint64 r = h > 0 ? unscrolled / h : rows();
        return r < rows() ? int(r) : -1;
    }
    ensurePrefixes();
    // The first start beyond the point, less one, is the row that holds it. Hidden rows are
    // stepped over: with starts 0, 20, 20, 40, a point at 20 finds row 2 and not the empty row 1.
    const auto it = std::upper_bound(m_rowPrefix.begin(), m_rowPrefix.end(), unscrolled);
    const int r = int(it - m_rowPrefix.begin()) - 1;
    return r >= 0 && r < rows() ? r : -1;
}

int GridView::colAtX(int x) const
{
    const int fw = fixedWidth();
    ensurePrefixes();
    // Fixed columns do not scroll, so in their area x is already the distance from column 0.
    const qint64 unscrolled = x < fw ? x : x - fw + colsWidth(0, m_leftCol);
    const auto it = std::upper_bound(m_colPrefix.begin(), m_colPrefix.end(), unscrolled);
    const int c = int(it - m_colPrefix.begin()) - 1;
    if (c < 0 || c >= cols() || (x < fw && c >= m_fixedCols))
        return -1;
    return c;
}

QPair<int, int> GridView::viewportCellAt(const QPoint &pos) const
{
    // Outside the viewport there is no cell, so a drag that leaves it reports -1 for both.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= viewport()->width() || pos.y() >= viewport()->height())
        return {-1, -1};
    const int row = rowAtY(pos.y());
    const int col = colAtX(pos.x());
    if (row < 0 || col < 0)
        return {-1, -1};
    return {row, col};
}

int GridView::colPos(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    // Measured in twips from the widget's edge, with the frame included; columns outside the grid
    // give 0.
    return pixelsToTwips(contentsRect().left() + colLeftPixels(col));
}

int GridView::rowPos(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    return pixelsToTwips(contentsRect().top() + rowTopPixels(row));
}

bool GridView::rowIsVisible(int row) const
{
    if (row < 0 || row >= rows())
        return false;
    if (row >= m_fixedRows && row < m_topRow)
        return false;
    // A row that shows only in part counts as visible, a hidden one does not.
    return rowTopPixels(row) < viewport()->height() && rowPixels(row) > 0;
}

bool GridView::colIsVisible(int col) const
{
    if (col < 0 || col >= cols())
        return false;
    if (col >= m_fixedCols && col < m_leftCol)
        return false;
    return colLeftPixels(col) < viewport()->width() && colPixels(col) > 0;
}

// ---------------------------------------------------------------- current cell

bool GridView::setCurrentCell(int row, int col)
{
    if (!m_model->contains(row, col)) {
        qWarning("Grid %s: no cell (%d, %d) to make current", qPrintable(objectName()), row, col);
        return false;
    }
    // The caller chose this cell, so clampCurrent must not move it when rows are added later.
    m_parked = false;
    // Pairs moveBegun with moveEnded whichever return is taken; the destructor runs after the
    // signals have gone out.
    struct Step
    {
        GridView *view;
        explicit Step(GridView *v) : view(v) { view->moveBegun(); }
        ~Step() { view->moveEnded(); }
    } step(this);
    // Choosing the current cell again only shrinks the selection to it, without the leave and
    // enter signals.
    if (row == m_row && col == m_col) {
        if (m_rowSel != row || m_colSel != col) {
            m_rowSel = row;
            m_colSel = col;
            if (m_redraw)
                viewport()->update();
            emit selectionChanged();
        }
        return true;
    }
    // Sent while the old row and column still stand, so a slot can read the cell being left;
    // enterCell follows once the new ones are in place. Scrolling to the cell is left to the
    // caller.
    emit leaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    if (m_redraw)
        viewport()->update();
    emit enterCell();
    emit rowColChanged();
    emit selectionChanged();
    return true;
}

void GridView::restart()
{
    m_parked = false;
    // Back to the first cell that scrolls, without signals. A grid holding only fixed rows gets
    // its last row, and the parking below lets the current cell move on once rows are added.
    m_row = m_rowSel = rows() > m_fixedRows ? m_fixedRows : std::max(0, rows() - 1);
    m_parked = m_row < m_fixedRows;
    m_col = m_colSel = std::min(m_fixedCols, std::max(0, cols() - 1));
    m_topRow = m_fixedRows;
    m_leftCol = m_fixedCols;
    refresh();
}

void GridView::setSelectionEnd(int row, int col)
{
    // An end outside the grid is brought to its edge, not refused as setCurrentCell does. The
    // inner max keeps the range valid when there are no rows.
    row = std::clamp(row, 0, std::max(0, rows() - 1));
    col = std::clamp(col, 0, std::max(0, cols() - 1));
    if (row == m_rowSel && col == m_colSel)
        return;
    m_rowSel = row;
    m_colSel = col;
    if (m_redraw)
        viewport()->update();
    emit selectionChanged();
}

bool GridView::isSelected(int row, int col) const
{
    // The end may lie before the current cell: with current row 7 and end 3, rows 3 to 7 are
    // selected.
    const bool inRows = row >= std::min(m_row, m_rowSel) && row <= std::max(m_row, m_rowSel);
    const bool inCols = col >= std::min(m_col, m_colSel) && col <= std::max(m_col, m_colSel);
    switch (m_selectionMode) {
    case SelectionMode::ByRow:
        return inRows;
    case SelectionMode::ByColumn:
        return inCols;
    case SelectionMode::Free:
        break;
    }
    return inRows && inCols;
}

int GridView::nextVisibleCol(int from, int step) const
{
    // Hidden columns are stepped over. The start may lie just outside the range: from the last
    // fixed column forwards finds the first visible column, and from cols() backwards the last.
    for (int c = from + step; c >= m_fixedCols && c < cols(); c += step)
        if (colPixels(c) > 0)
            return c;
    return -1;
}

// Returns whether the key is one for moving about, even if nothing moved, so that keyPressEvent
// treats it as used at the edges of the grid too.
bool GridView::navigate(int key, Qt::KeyboardModifiers modifiers)
{
    const bool extend = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // With Shift the selection's free end moves on from where it is, while the current cell stays
    // as the anchor.
    const int fromRow = extend ? m_rowSel : m_row;
    const int fromCol = extend ? m_colSel : m_col;
    const int lastRow = rows() - 1;
    const int page = std::max(1, (viewport()->height() - fixedHeight()) / std::max(1, uniformRowPixels()));
    int row = fromRow;
    int col = fromCol;
    auto visibleCol = [&](int from, int step) {
        const int c = nextVisibleCol(from, step);
        // With no visible column that way, the column stays as it was.
        return c < 0 ? fromCol : c;
    };
    switch (key) {
    case Qt::Key_Up: row = std::max(m_fixedRows, fromRow - 1); break;
    case Qt::Key_Down: row = std::min(lastRow, fromRow + 1); break;
    case Qt::Key_PageUp: row = std::max(m_fixedRows, fromRow - page); break;
    case Qt::Key_PageDown: row = std::min(lastRow, fromRow + page); break;
    case Qt::Key_Left: col = visibleCol(fromCol, -1); break;
    case Qt::Key_Right: col = visibleCol(fromCol, 1); break;
    case Qt::Key_Home:
        col = visibleCol(m_fixedCols - 1, 1);
        if (control)
            row = m_fixedRows;
        break;
    case Qt::Key_End:
        col = visibleCol(cols(), -1);
        if (control)
            row = lastRow;
        break;
    default:
        return false;
    }
    // Catches a grid without scrolling rows: with one row, and that one fixed, Down works out row
    // 0, which must not become current.
    if (row < m_fixedRows || row > lastRow || col < 0 || col >= cols())
        return true;
    if (extend)
        setSelectionEnd(row, col);
    else
        setCurrentCell(row, col);
    showCell(extend ? m_rowSel : m_row, extend ? m_colSel : m_col);
    return true;
}

// ---------------------------------------------------------------- looks

void GridView::setRedraw(bool on)
{
    if (m_redraw == on)
        return;
    m_redraw = on;
    viewport()->setUpdatesEnabled(on);
    // Catches up on what changed while painting was off.
    if (on)
        refresh();
}

void GridView::repaintNow()
{
    // Paints at once, where update only queues a repaint for the event loop.
    if (m_redraw)
        viewport()->repaint();
}

// A change of mode keeps the two corners of the selection; isSelected reads them differently from
// then on.
void GridView::setSelectionMode(SelectionMode mode) { m_selectionMode = mode; refresh(); }
void GridView::setFocusRect(FocusRect rect) { m_focusRect = rect; refresh(); }
void GridView::setHighlight(Highlight h) { m_highlight = h; refresh(); }
void GridView::setMergeCells(MergeCells merge) { m_mergeCells = merge; refresh(); }
void GridView::setGridLines(GridLines lines) { m_gridLines = lines; refresh(); }
void GridView::setGridLinesFixed(GridLines lines) { m_gridLinesFixed = lines; refresh(); }
// A width of 0 becomes 1 and 40 becomes 10. Columns sized earlier by setFormatString keep their
// widths.
void GridView::setGridLineWidth(int pixels) { m_gridLineWidth = std::clamp(pixels, 1, 10); refresh(); }
void GridView::setTextStyle(TextStyle style) { m_textStyle = style; refresh(); }
void GridView::setTextStyleFixed(TextStyle style) { m_textStyleFixed = style; refresh(); }
// The bars' policies are applied by the refresh, through updateScrollBars.
void GridView::setScrollBars(ScrollBars bars) { m_scrollBars = bars; refresh(); }
void GridView::setWordWrap(bool on) { m_wordWrap = on; refresh(); }

void GridView::setScrollTrack(bool on)
{
    m_scrollTrack = on;
    // Without tracking a bar reports its value when it is let go, so the cells do not follow the
    // slider while it is dragged.
    verticalScrollBar()->setTracking(on);
    horizontalScrollBar()->setTracking(on);
}

void GridView::setPointer(const std::optional<QCursor> &pointer)
{
    // Kept as well as applied, because showPointer has to bring it back after a resize cursor.
    m_pointer = pointer;
    if (pointer)
        viewport()->setCursor(*pointer);
    else
        viewport()->unsetCursor();
}

void GridView::setBackColor(const QColor &c) { m_backColor = c; refresh(); }
void GridView::setForeColor(const QColor &c) { m_foreColor = c; refresh(); }
void GridView::setBackColorFixed(const QColor &c) { m_backColorFixed = c; refresh(); }
void GridView::setForeColorFixed(const QColor &c) { m_foreColorFixed = c; refresh(); }
void GridView::setBackColorSel(const QColor &c) { m_backColorSel = c; refresh(); }
void GridView::setForeColorSel(const QColor &c) { m_foreColorSel = c; refresh(); }
void GridView::setBackColorBkg(const QColor &c) { m_backColorBkg = c; refresh(); }
void GridView::setGridColor(const QColor &c) { m_gridColor = c; refresh(); }
void GridView::setGridColorFixed(const QColor &c) { m_gridColorFixed = c; refresh(); }

bool GridView::showsHighlight() const
{
    switch (m_highlight) {
    case Highlight::Never:
        return false;
    case Highlight::WithFocus:
        // Relies on the repaint that gaining and losing focus ask for.
        return hasFocus();
    case Highlight::Always:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- merging

bool GridView::mergesRight(int row, int col) const
{
    // A join may not cross from the fixed columns into the scrolling ones, as the two parts are
    // painted and clipped apart.
    if (m_mergeCells == MergeCells::Never || !mergeRow(row) || col + 1 >= cols() || col + 1 == m_fixedCols)
        return false;
    const QString &t = m_model->text(row, col);
    // Empty cells do not merge, even beside each other.
    if (t.isEmpty() || t != m_model->text(row, col + 1))
        return false;
    // In the restricted modes a join also needs the same join in the row above, if that row
    // merges, and so on upwards until a row does not merge or row 0 is reached. Under A A, a row B
    // B joins; under A C, it stays split.
    const bool restrict = m_mergeCells == MergeCells::RestrictRows || m_mergeCells == MergeCells::RestrictBoth;
    if (restrict && row > 0 && mergeRow(row - 1))
        return mergesRight(row - 1, col);
    return true;
}

bool GridView::mergesDown(int row, int col) const
{
    if (m_mergeCells == MergeCells::Never || !mergeCol(col) || row + 1 >= rows() || row + 1 == m_fixedRows)
        return false;
    const QString &t = m_model->text(row, col);
    if (t.isEmpty() || t != m_model->text(row + 1, col))
        return false;
    // The same rule turned on its side: the column to the left must join the same two rows if it
    // merges too.
    const bool restrict = m_mergeCells == MergeCells::RestrictColumns || m_mergeCells == MergeCells::RestrictBoth;
    if (restrict && col > 0 && mergeCol(col - 1))
        return mergesDown(row, col - 1);
    return true;
}

// Finds the run of joined cells around a cell. A block is one row high or one column wide, and
// joining sideways goes first: a cell that has a partner in its row is not looked at downwards.
// The walk may go past the visible cells, so the block can begin or end outside the view.
GridView::Block GridView::blockOf(int row, int col) const
{
    Block b{row, row, col, col};
    if (m_mergeCells == MergeCells::Never)
        return b;
    // The counter kept by the model saves the sideways search when no row merges.
    if (m_model->hasMergingRows()) {
        while (b.col0 > 0 && mergesRight(row, b.col0 - 1))
            --b.col0;
        while (mergesRight(row, b.col1))
            ++b.col1;
        if (b.col0 != b.col1)
            return b;
    }
    while (b.row0 > 0 && mergesDown(b.row0 - 1, col))
        --b.row0;
    while (mergesDown(b.row1, col))
        ++b.row1;
    return b;
}

// ---------------------------------------------------------------- painting

void GridView::paintBlock(QPainter &p, const Block &b, const QRect &rect) const
{
    // The block's first cell supplies the look, the picture and the text for the whole of it.
    const int row = b.row0;
    const int col = b.col0;
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    const CellLook &look = m_model->look(row, col);
    const bool current = row == m_row && col == m_col;
    bool selected = !fixed && isSelected(row, col) && showsHighlight();
    // Inside a selected range the current cell keeps its own colours, which makes it stand out,
    // unless there is no focus rectangle to mark it.
    if (selected && current && m_focusRect != FocusRect::None)
        selected = false;

    QColor back = look.has(CellLook::HasBack) ? QColor::fromRgb(look.back) : fixed ? m_backColorFixed : m_backColor;
    QColor fore = look.has(CellLook::HasFore) ? QColor::fromRgb(look.fore) : fixed ? m_foreColorFixed : m_foreColor;
    // The selection's colours replace even those given to the single cell.
    if (selected) {
        back = m_backColorSel;
        fore = m_foreColorSel;
    }
    if (m_behaviour.greysWhenDisabled && !isEnabled())
        fore = palette().color(QPalette::Disabled, QPalette::Text);
    p.fillRect(rect, back);

    // The right and bottom sides lose the line width as well, because the grid lines are painted
    // inside the cell there.
    QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin - m_gridLineWidth, -m_gridLineWidth);
    if (const QPixmap *pic = m_model->pictureAt(row, col)) {
        // Width and height are limited separately: a picture of 40 x 16 in a space of 20 x 30 is
        // drawn at 20 x 16.
        const QSize size = pic->size().boundedTo(textRect.size());
        p.drawPixmap(QRect(QPoint(textRect.left(), textRect.top() + (textRect.height() - size.height()) / 2), size), *pic);
        textRect.setLeft(textRect.left() + size.width() + 2);
    }

    const QString &text = m_model->text(row, col);
    if (!text.isEmpty()) {
        const Alignment align =
            look.alignment >= 0 ? Alignment(look.alignment) : fixed ? fixedAlignment(col) : colAlignment(col);
        // The painter is shared by the cells, so the bold font is taken off again after the text.
        if (look.has(CellLook::Bold)) {
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
        }
        const int flags = int(qtAlignment(align, text)) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        const TextStyle style = fixed ? m_textStyleFixed : m_textStyle;
        if (style != TextStyle::Flat) {
            // A light and a dark copy a pixel off give the text its relief;
            // the light forms keep only the nearer copy.
            const bool raised = style == TextStyle::Raised || style == TextStyle::RaisedLight;
            const QColor lit = palette().color(QPalette::Light);
            const QColor shade = palette().color(QPalette::Dark);
            // Raised text has its light copy up and to the left and its dark copy down and to the
            // right; inset text swaps the two. The text itself is drawn last, over both.
            p.setPen(raised ? lit : shade);
            p.drawText(textRect.translated(-1, -1), flags, text);
            if (style == TextStyle::Raised || style == TextStyle::Inset) {
                p.setPen(raised ? shade : lit);
                p.drawText(textRect.translated(1, 1), flags, text);
            }
        }
        p.setPen(fore);
        p.drawText(textRect, flags, text);
        if (look.has(CellLook::Bold))
            p.setFont(font());
    }

    const GridLines lines = fixed ? m_gridLinesFixed : m_gridLines;
    if (lines == GridLines::None)
        return;
    const QColor dark = fixed ? m_gridColorFixed : m_gridColor;
    const int w = m_gridLineWidth;
    // Each cell paints only its right and bottom lines, so neighbours share one line and do not
    // double it.
    p.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), dark);
    p.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), dark);
    if (lines == GridLines::Inset || lines == GridLines::Raised) {
        // A one-pixel edge along the top and left, white for Inset and a darker shade of the line
        // colour for Raised, stopping short of the right and bottom lines.
        const QColor light = lines == GridLines::Inset ? QColor(Qt::white) : dark.darker(130);
        p.fillRect(QRect(rect.left(), rect.top(), rect.width() - w, 1), light);
        p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - w), light);
    }
}

void GridView::paintEvent(QPaintEvent *)
{
    if (!m_redraw)
        return;
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    // Shows wherever the cells do not reach the viewport's edges.
    p.fillRect(area, m_backColorBkg);
    p.setFont(font());

    // The spans hold just the rows and columns to paint, fixed ones first; the counts taken in
    // between mark where the scrolling ones begin. The last one in view may stick out over the
    // edge.
    std::vector<Span> rowSpans;
    std::vector<Span> colSpans;
    for (int r = 0; r < m_fixedRows; ++r)
        rowSpans.push_back({r, rowTopPixels(r), rowPixels(r)});
    const size_t fixedRowSpans = rowSpans.size();
    for (int r = m_topRow, y = fixedHeight(); r < rows() && y < area.height(); ++r) {
        const int h = rowPixels(r);
        rowSpans.push_back({r, y, h});
        y += h;
    }
    for (int c = 0, x = 0; c < m_fixedCols; ++c) {
        colSpans.push_back({c, x, colPixels(c)});
        x += colPixels(c);
    }
    const size_t fixedColSpans = colSpans.size();
    for (int c = m_leftCol, x = fixedWidth(); c < cols() && x < area.width(); ++c) {
        const int w = colPixels(c);
        colSpans.push_back({c, x, w});
        x += w;
    }

    // Scrolling cells first, fixed ones over them, so a cell scrolled under
    // the fixed area never shows through.
    const int fh = fixedHeight();
    const int fw = fixedWidth();
    struct Quadrant
    {
        size_t row0, row1, col0, col1;
        QRect clip;
    };
    const Quadrant quadrants[] = {
        {fixedRowSpans, rowSpans.size(), fixedColSpans, colSpans.size(), QRect(fw, fh, area.width(), area.height())},
        {0, fixedRowSpans, fixedColSpans, colSpans.size(), QRect(fw, 0, area.width(), fh)},
        {fixedRowSpans, rowSpans.size(), 0, fixedColSpans, QRect(0, fh, fw, area.height())},
        {0, fixedRowSpans, 0, fixedColSpans, QRect(0, 0, fw, fh)},
    };
    // A merged block is met once for each visible cell it has, but should be painted once. The key
    // joins its first row and column, 32 bits each, and the set is emptied for each part because
    // the clip differs.
    QSet<quint64> painted;
    for (const Quadrant &q : quadrants) {
        p.setClipRect(q.clip);
        painted.clear();
        for (size_t i = q.row0; i < q.row1; ++i) {
            const Span &rs = rowSpans[i];
            if (rs.size <= 0)
                continue;
            for (size_t j = q.col0; j < q.col1; ++j) {
                const Span &cs = colSpans[j];
                if (cs.size <= 0)
                    continue;
                const Block b = blockOf(rs.index, cs.index);
                QRect rect(cs.pos, rs.pos, cs.size, rs.size);
                if (b.row0 != b.row1 || b.col0 != b.col1) {
                    const quint64 key = (quint64(quint32(b.row0)) << 32) | quint32(b.col0);
                    if (painted.contains(key))
                        continue;
                    painted.insert(key);
                    // The rectangle spans the whole block, including cells scrolled out of view,
                    // so its text keeps its place in the block; the clip cuts off what lies
                    // outside.
                    const int left = colLeftPixels(b.col0);
                    const int top = rowTopPixels(b.row0);
                    const int right = colLeftPixels(b.col1) + colPixels(b.col1);
                    const int bottom = rowTopPixels(b.row1) + rowPixels(b.row1);
                    rect = QRect(left, top, right - left, bottom - top);
                }
                paintBlock(p, b, rect);
            }
        }
    }
    p.setClipping(false);

    // Drawn after the clip is lifted, over the finished cells, around the single current cell and
    // only while the view has the focus.
    if (hasFocus() && m_focusRect != FocusRect::None && m_model->contains(m_row, m_col)) {
        const QRect cell = viewportCellRect(m_row, m_col);
        // A hidden or tiny cell leaves no room for the rectangle once it is drawn inwards.
        if (cell.width() > 2 && cell.height() > 2) {
            QPen pen(m_foreColor);
            if (m_focusRect == FocusRect::Light) {
                pen.setStyle(Qt::DotLine);
                pen.setWidth(1);
            } else {
                pen.setWidth(2);
            }
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(1, 1, -m_gridLineWidth - 1, -m_gridLineWidth - 1));
        }
    }
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The largest top row depends on the viewport's height, so a taller view can pull the position
    // back and keep the last rows at the bottom.
    updateScrollBars();
}

void GridView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The default row height may come from the font, so the cached pixel height is no longer
        // good.
        m_uniformRowPixels = -1;
        refresh();
    }
    QAbstractScrollArea::changeEvent(event);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Brings in the focus rectangle, and the highlight too when it is shown only with focus.
    viewport()->update();
    focusNotice(event);
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(); // the focus rectangle goes
    focusNotice(event);
}

// Called for press, move, release and double-click, before or after the view's own handling as
// mouseNoticesFirst says.
void GridView::mouseNotice(MouseStep, const QMouseEvent *)
{
}

// The returned key, not the event's, goes on to navigate; 0 ends the handling, and the modifiers
// can be changed through the reference. This version passes the key through as it is.
int GridView::keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &)
{
    return event->key();
}

// The answer becomes the event's accepted state, so false lets Qt offer the key to the parent
// widget.
bool GridView::keyPressNotice(const QKeyEvent *)
{
    return false;
}

void GridView::keyUpNotice(const QKeyEvent *)
{
}

void GridView::focusNotice(const QFocusEvent *)
{
}

// ---------------------------------------------------------------- keys

void GridView::keyPressEvent(QKeyEvent *event)
{
    // The notice may end in the view being deleted. The guard is tested before anything that would
    // touch a member.
    QPointer<GridView> self(this);
    Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = keyDownNotice(event, modifiers);
    if (!self || key == 0 || navigate(key, modifiers)) {
        event->accept();
        return;
    }
    // Reached only by keys that navigate did not use.
    event->setAccepted(keyPressNotice(event));
}

void GridView::keyReleaseEvent(QKeyEvent *event)
{
    keyUpNotice(event);
    event->accept();
}

void GridView::wheelEvent(QWheelEvent *event)
{
    // Qt gives 120 units for one notch of a common wheel. A delta of 240 makes two notches and
    // moves the top row up by 6.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setTopRow(m_topRow - notches * kWheelRows);
    event->accept();
}

// ---------------------------------------------------------------- mouse

void GridView::noteMouseCell(const QPoint &viewportPos)
{
    const auto [row, col] = viewportCellAt(viewportPos);
    m_mouseRow = row;
    m_mouseCol = col;
}

// The column (or row) whose right (bottom) grid line lies under the pointer
// in the captions, when the user may resize it; -1 otherwise.
int GridView::resizeEdgeAt(const QPoint &pos, Qt::Orientation *orientation) const
{
    const bool columns = int(m_userResizing) & int(UserResizing::Columns);
    const bool rowsToo = int(m_userResizing) & int(UserResizing::Rows);
    if (columns && pos.y() < fixedHeight()) {
        for (int c = 0; c < cols(); ++c) {
            // Columns scrolled under the fixed area have no edge on show to take hold of.
            if (c >= m_fixedCols && c < m_leftCol)
                continue;
            const int right = colLeftPixels(c) + colPixels(c);
            if (right > viewport()->width() + kResizeGrip)
                break;
            // The first match wins. With widths 50 and 0 both edges lie at 50, and it is column 0
            // that gets resized, not the hidden column 1.
            if (std::abs(pos.x() - right) <= kResizeGrip) {
                *orientation = Qt::Horizontal;
                return c;
            }
        }
    }
    // Tested after the columns, so in the corner where both captions meet a column's edge is
    // preferred.
    if (rowsToo && pos.x() < fixedWidth()) {
        for (int r = 0; r < rows(); ++r) {
            if (r >= m_fixedRows && r < m_topRow)
                continue;
            const int bottom = rowTopPixels(r) + rowPixels(r);
            if (bottom > viewport()->height() + kResizeGrip)
                break;
            if (std::abs(pos.y() - bottom) <= kResizeGrip) {
                *orientation = Qt::Vertical;
                return r;
            }
        }
    }
    return -1;
}

void GridView::showPointer(const QPoint &pos)
{
    Qt::Orientation orientation = Qt::Horizontal;
    // During a resize the cursor stays as it is even when the pointer leaves the edge, and the
    // orientation kept from the press is used.
    if (m_resizeIndex >= 0 || resizeEdgeAt(pos, &orientation) >= 0) {
        if (m_resizeIndex >= 0)
            orientation = m_resizeOrientation;
        viewport()->setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    } else if (m_pointer) {
        viewport()->setCursor(*m_pointer);
    } else {
        viewport()->unsetCursor();
    }
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    // Drops a mark left by an earlier double-click, so that this press can end in a click.
    m_suppressClick = false;
    if (m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Down, event);
    pressAt(event);
    if (!m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Down, event);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Move, event);
    dragTo(event);
    if (!m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Move, event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Up, event);
    const bool click = releaseAt(event);
    if (!m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Up, event);
    // The release that ends a double-click is held back here; the notice for it is still given.
    if (click && !m_suppressClick)
        emit clicked();
    m_suppressClick = false;
}

// A double-click makes its cell current as a press does, and raises
// doubleClicked in place of its release's click.
void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the double-click in place of the second press, so the Down notice has to be given
    // here.
    if (m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Down, event);
    noteMouseCell(event->position().toPoint());
    const int row = m_mouseRow;
    const int col = m_mouseCol;
    // No cell is reported as -1, which fails these tests because the fixed counts are not
    // negative.
    if (event->button() == Qt::LeftButton && row >= m_fixedRows && col >= m_fixedCols) {
        setCurrentCell(row, col);
        if (m_behaviour.clickScrolls)
            showCell(row, col);
    }
    if (!m_behaviour.mouseNoticesFirst)
        mouseNotice(MouseStep::Down, event);
    if (event->button() == Qt::LeftButton) {
        // Set before the signal, so a release handled while a slot is still running is held back
        // as well.
        m_suppressClick = true;
        emit doubleClicked();
    }
}

void GridView::pressAt(const QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Noted for the other buttons too, before they leave, so the cell under the mouse is known for
    // them.
    noteMouseCell(pos);
    if (event->button() != Qt::LeftButton)
        return;
    Qt::Orientation orientation = Qt::Horizontal;
    const int edge = resizeEdgeAt(pos, &orientation);
    // An edge goes before the caption it lies in, so taking hold of it does not select the column.
    // The starting point is kept in pixels and the starting size in twips.
    if (edge >= 0) {
        m_resizeIndex = edge;
        m_resizeOrientation = orientation;
        m_resizeOrigin = orientation == Qt::Horizontal ? pos.x() : pos.y();
        m_resizeStartSize = orientation == Qt::Horizontal ? colWidth(edge) : rowHeight(edge);
        return;
    }
    const int row = m_mouseRow;
    const int col = m_mouseCol;
    if (row < 0 || col < 0)
        return;
    const bool fixedRow = row < m_fixedRows;
    const bool fixedCol = col < m_fixedCols;
    if (fixedRow || fixedCol) {
        // A caption selects its whole column or row.
        if (!m_allowBigSelection || rows() <= m_fixedRows || cols() <= m_fixedCols)
            return;
        // The current cell goes to the first scrolling cell of the column and the selection runs
        // to the last row; a row caption works likewise, and the corner selects the whole
        // scrolling area.
        if (fixedRow && !fixedCol) {
            setCurrentCell(m_fixedRows, col);
            setSelectionEnd(rows() - 1, col);
        } else if (fixedCol && !fixedRow) {
            setCurrentCell(row, m_fixedCols);
            setSelectionEnd(row, cols() - 1);
        } else {
            setCurrentCell(m_fixedRows, m_fixedCols);
            setSelectionEnd(rows() - 1, cols() - 1);
        }
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    if (extend)
        setSelectionEnd(row, col);
    else
        setCurrentCell(row, col);
    // Only a press on a scrolling cell starts a drag; captions and edges have returned before
    // this.
    m_dragging = true;
    if (m_behaviour.clickScrolls)
        showCell(extend ? m_rowSel : m_row, extend ? m_colSel : m_col);
}

void GridView::dragTo(const QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    noteMouseCell(pos);
    if (m_resizeIndex >= 0) {
        // Measured from the press each time, not from the last move, so rounding between pixels
        // and twips does not add up.
        const int delta = pixelsToTwips((m_resizeOrientation == Qt::Horizontal ? pos.x() : pos.y()) - m_resizeOrigin);
        // Stops at 0, which hides the column, because a negative size would stand for the default.
        const int size = std::max(0, m_resizeStartSize + delta);
        if (m_resizeOrientation == Qt::Horizontal)
            setColWidth(m_resizeIndex, size);
        else
            setRowHeight(m_resizeIndex, size);
    } else if (m_dragging && (event->buttons() & Qt::LeftButton) && m_mouseRow >= m_fixedRows
               && m_mouseCol >= m_fixedCols) {
        // Over a caption or outside the viewport the selection keeps its last end.
        setSelectionEnd(m_mouseRow, m_mouseCol);
    }
    showPointer(pos);
}

bool GridView::releaseAt(const QMouseEvent *event)
{
    noteMouseCell(event->position().toPoint());
    // Read before the resize is ended below, as a release that finishes one must not count as a
    // click.
    const bool wasResizing = m_resizeIndex >= 0;
    m_resizeIndex = -1;
    m_dragging = false;
    return event->button() == Qt::LeftButton && !wasResizing;
}

} // namespace gridcore
