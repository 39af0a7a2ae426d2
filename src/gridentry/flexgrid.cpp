// The inner grid: cell store, twips geometry, scrolling, painting and the
// mouse and keyboard handling of a plain grid. Cells are painted, never
// widgets, so a grid of thousands of rows costs one view.
#include "flexgrid.h"

#include "keys.h"
#include "moravel/gridentry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace Moravel {

namespace {

[[noreturn]] void outOfRange()
{
    throw GridEntryError(GridEntryError::OutOfRange, QStringLiteral("Subscript out of range"));
}

[[noreturn]] void invalidValue()
{
    throw GridEntryError(GridEntryError::InvalidValue, QStringLiteral("Invalid property value"));
}

void checkEnum(int value, int last)
{
    if (value < 0 || value > last)
        invalidValue();
}

constexpr int kDefaultColWidth = 960;
// Counts a grid keeps: a column index fits in 16 bits, and the cells stay
// within what one view fills quickly.
constexpr int kMaxCols = 32767;
constexpr qint64 kMaxCells = 10'000'000;
constexpr int kResizeGrip = 3; // pixels either side of a grid line

bool looksNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(m_scrollTrack);
    horizontalScrollBar()->setTracking(m_scrollTrack);
    applyFrame();
    setRows(2);
    setCols(2);
    setFixedRows(1);
    setFixedCols(1);
}

int FlexGrid::toPixels(int twips)
{
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= rows())
        outOfRange();
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= cols())
        outOfRange();
}

int FlexGrid::defaultRowHeight() const
{
    const int pixels = QFontMetrics(font()).height() + 4;
    return std::max(pixels * kTwipsPerPixel, m_rowHeightMin);
}

int FlexGrid::defaultColWidth() const
{
    return kDefaultColWidth;
}

int FlexGrid::borderTwips() const
{
    return frameWidth() * kTwipsPerPixel;
}

// --- structure -------------------------------------------------------------

void FlexGrid::setRows(int count)
{
    if (count < 0 || qint64(count) * std::max(1, cols()) > kMaxCells)
        invalidValue();
    const int old = rows();
    if (count == old)
        return;
    if (count < old) {
        m_rows.resize(count);
    } else {
        Row blank;
        blank.cells.resize(cols());
        m_rows.insert(old, count - old, blank);
    }
    m_fixedRows = std::min(m_fixedRows, count);
    invalidateRowTops();
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, maxTopRow()));
    emit rowsChanged(std::min(old, count), count - old);
    if (m_row >= count)
        setCurrentCell(std::max(0, count - 1), m_col);
    m_rowSel = std::min(m_rowSel, std::max(0, count - 1));
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setCols(int count)
{
    if (count < 0 || count > kMaxCols || qint64(count) * std::max(1, rows()) > kMaxCells)
        invalidValue();
    const int old = cols();
    if (count == old)
        return;
    m_cols.resize(count);
    for (Row &r : m_rows) {
        r.cells.resize(count);
        if (r.pictures.size() > count)
            r.pictures.resize(count);
    }
    m_fixedCols = std::min(m_fixedCols, count);
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, std::max(m_fixedCols, maxLeftCol()));
    emit colsChanged(std::min(old, count), count - old);
    if (m_col >= count)
        setCurrentCell(m_row, std::max(0, count - 1));
    m_colSel = std::min(m_colSel, std::max(0, count - 1));
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setFixedRows(int count)
{
    if (count < 0 || count > rows())
        invalidValue();
    m_fixedRows = count;
    m_topRow = std::clamp(std::max(m_topRow, count), count, std::max(count, maxTopRow()));
    if (m_row < count && count < rows())
        setCurrentCell(count, m_col);
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setFixedCols(int count)
{
    if (count < 0 || count > cols())
        invalidValue();
    m_fixedCols = count;
    m_leftCol = std::clamp(std::max(m_leftCol, count), count, std::max(count, maxLeftCol()));
    if (m_col < count && count < cols())
        setCurrentCell(m_row, count);
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setRow(int row)
{
    checkRow(row);
    setCurrentCell(row, m_col);
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    setCurrentCell(m_row, col);
}

void FlexGrid::setCurrentCell(int row, int col, bool raiseEvents)
{
    struct Batch
    {
        FlexGrid *grid;
        explicit Batch(FlexGrid *g) : grid(g) { emit grid->batchBegun(); }
        ~Batch() { emit grid->batchEnded(); }
    } batch(this);
    const bool moved = row != m_row || col != m_col;
    const bool selectionMoved = m_rowSel != row || m_colSel != col;
    if (moved && raiseEvents)
        emit leaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    viewport()->update();
    if (!raiseEvents)
        return;
    if (moved) {
        emit enterCell();
        emit rowColChange();
    }
    if (moved || selectionMoved)
        emit selChange();
}

void FlexGrid::setSelection(int rowSel, int colSel)
{
    if (rowSel == m_rowSel && colSel == m_colSel)
        return;
    m_rowSel = rowSel;
    m_colSel = colSel;
    viewport()->update();
    emit selChange();
}

// --- cells -----------------------------------------------------------------

QString FlexGrid::textMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return m_rows[row].cells[col];
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkRow(row);
    checkCol(col);
    QString &cell = m_rows[row].cells[col];
    if (cell == text)
        return;
    cell = text;
    if (m_redraw)
        viewport()->update();
}

QPixmap FlexGrid::cellPicture() const
{
    const Row &r = m_rows.value(m_row);
    return m_col < r.pictures.size() ? r.pictures[m_col] : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap &picture)
{
    if (rows() == 0 || cols() == 0)
        outOfRange();
    Row &r = m_rows[m_row];
    if (r.pictures.size() < cols())
        r.pictures.resize(cols());
    r.pictures[m_col] = picture;
    viewport()->update();
}

void FlexGrid::clearCells()
{
    for (Row &r : m_rows) {
        for (QString &cell : r.cells)
            cell.clear();
        r.pictures.clear();
    }
    viewport()->update();
}

void FlexGrid::addItem(const QString &item, std::optional<int> index)
{
    const int at = index.value_or(rows());
    if (at < 0 || at > rows())
        outOfRange();
    Row fresh;
    fresh.cells.resize(cols());
    const QStringList parts = item.split(u'\t');
    for (int c = 0; c < cols() && c < parts.size(); ++c)
        fresh.cells[c] = parts[c];
    m_rows.insert(at, fresh);
    invalidateRowTops();
    emit rowsChanged(at, 1);
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::removeItem(int index)
{
    checkRow(index);
    if (index < m_fixedRows)
        invalidValue();
    m_rows.removeAt(index);
    invalidateRowTops();
    emit rowsChanged(index, -1);
    if (m_row >= rows())
        setCurrentCell(std::max(0, rows() - 1), m_col);
    m_rowSel = std::min(m_rowSel, std::max(0, rows() - 1));
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, maxTopRow()));
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setColPosition(int col, int position)
{
    checkCol(col);
    checkCol(position);
    m_cols.move(col, position);
    for (Row &r : m_rows) {
        r.cells.move(col, position);
        if (!r.pictures.isEmpty()) {
            r.pictures.resize(cols());
            r.pictures.move(col, position);
        }
    }
    viewport()->update();
}

void FlexGrid::setRowPosition(int row, int position)
{
    checkRow(row);
    checkRow(position);
    m_rows.move(row, position);
    invalidateRowTops();
    viewport()->update();
}

// --- sizes and positions ---------------------------------------------------

int FlexGrid::colWidth(int col) const
{
    checkCol(col);
    const int w = m_cols[col].width;
    return w < 0 ? defaultColWidth() : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    if (twips < -1)
        invalidValue();
    m_cols[col].width = twips;
    updateScrollBars();
    viewport()->update();
}

int FlexGrid::rowHeight(int row) const
{
    checkRow(row);
    const int h = m_rows[row].height;
    return h < 0 ? defaultRowHeight() : std::max(h, m_rowHeightMin);
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    if (twips < -1)
        invalidValue();
    m_rows[row].height = twips;
    invalidateRowTops();
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setRowHeightMin(int twips)
{
    if (twips < 0)
        invalidValue();
    m_rowHeightMin = twips;
    invalidateRowTops();
    updateScrollBars();
    viewport()->update();
}

int FlexGrid::rowTop(int row) const
{
    if (!m_rowTopsValid) {
        m_rowTops.resize(rows() + 1);
        int y = 0;
        for (int r = 0; r < rows(); ++r) {
            m_rowTops[r] = y;
            y += rowHeight(r);
        }
        m_rowTops[rows()] = y;
        m_rowTopsValid = true;
    }
    return m_rowTops[row];
}

int FlexGrid::colLeft(int col) const
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += colWidth(c);
    return x;
}

int FlexGrid::colPos(int col) const
{
    checkCol(col);
    int x = colLeft(col);
    if (col >= m_fixedCols)
        x -= colLeft(m_leftCol) - colLeft(m_fixedCols);
    return borderTwips() + x;
}

int FlexGrid::rowPos(int row) const
{
    checkRow(row);
    int y = rowTop(row);
    if (row >= m_fixedRows)
        y -= rowTop(m_topRow) - rowTop(m_fixedRows);
    return borderTwips() + y;
}

bool FlexGrid::colIsVisible(int col) const
{
    checkCol(col);
    if (col >= m_fixedCols && col < m_leftCol)
        return false;
    return toPixels(colPos(col)) - frameWidth() < viewport()->width();
}

bool FlexGrid::rowIsVisible(int row) const
{
    checkRow(row);
    if (row >= m_fixedRows && row < m_topRow)
        return false;
    return toPixels(rowPos(row)) - frameWidth() < viewport()->height();
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    checkEnum(alignment, 9);
    m_cols[col].alignment = alignment;
    viewport()->update();
}

int FlexGrid::colAlignment(int col) const
{
    checkCol(col);
    return m_cols[col].alignment;
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    checkCol(col);
    checkEnum(alignment, 9);
    m_cols[col].fixedAlignment = alignment;
    viewport()->update();
}

int FlexGrid::fixedAlignment(int col) const
{
    checkCol(col);
    return m_cols[col].fixedAlignment;
}

int FlexGrid::colData(int col) const
{
    checkCol(col);
    return m_cols[col].data;
}

void FlexGrid::setColData(int col, int value)
{
    checkCol(col);
    m_cols[col].data = value;
}

int FlexGrid::rowData(int row) const
{
    checkRow(row);
    return m_rows[row].data;
}

void FlexGrid::setRowData(int row, int value)
{
    checkRow(row);
    m_rows[row].data = value;
}

bool FlexGrid::mergeCol(int col) const
{
    checkCol(col);
    return m_cols[col].merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    checkCol(col);
    m_cols[col].merge = merge;
    viewport()->update();
}

bool FlexGrid::mergeRow(int row) const
{
    checkRow(row);
    return m_rows[row].merge;
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    checkRow(row);
    m_rows[row].merge = merge;
    viewport()->update();
}

// --- format string ---------------------------------------------------------

void FlexGrid::setFormatString(const QString &format)
{
    // "<Name|^Qty|>Amount;|first|second": column headings with their
    // alignment (< left, ^ centre, > right), then row headings.
    m_formatString = format;
    const qsizetype semicolon = format.indexOf(u';');
    const QString colPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    const QFontMetrics metrics(font());
    if (!colPart.isEmpty()) {
        const QStringList heads = colPart.split(u'|');
        setCols(int(heads.size()));
        if (rows() == 0)
            setRows(1);
        for (int c = 0; c < heads.size(); ++c) {
            QString head = heads[c];
            int alignment = -1;
            if (head.startsWith(u'<'))
                alignment = 1;
            else if (head.startsWith(u'^'))
                alignment = 4;
            else if (head.startsWith(u'>'))
                alignment = 7;
            if (alignment >= 0) {
                head.remove(0, 1);
                m_cols[c].alignment = alignment;
            }
            m_rows[0].cells[c] = head;
            m_cols[c].width = (metrics.horizontalAdvance(head) + 8) * kTwipsPerPixel;
        }
    }
    if (!rowPart.isEmpty()) {
        const QStringList heads = rowPart.split(u'|');
        setRows(std::max(rows(), int(heads.size())));
        if (cols() == 0)
            setCols(1);
        int widest = 0;
        for (int r = 0; r < heads.size(); ++r) {
            m_rows[r].cells[0] = heads[r];
            widest = std::max(widest, metrics.horizontalAdvance(heads[r]) + 8);
        }
        m_cols[0].width = std::max(colWidth(0), widest * kTwipsPerPixel);
    }
    invalidateRowTops();
    updateScrollBars();
    viewport()->update();
}

// --- looks -----------------------------------------------------------------

void FlexGrid::setLooks(const Looks &looks)
{
    checkEnum(looks.gridLines, 3);
    checkEnum(looks.gridLinesFixed, 3);
    checkEnum(looks.focusRect, 2);
    checkEnum(looks.textStyle, 4);
    checkEnum(looks.textStyleFixed, 4);
    checkEnum(looks.mergeCells, 4);
    if (looks.gridLineWidth < 1 || looks.gridLineWidth > 10)
        invalidValue();
    m_looks = looks;
    viewport()->update();
}

void FlexGrid::setBorderStyle(int style)
{
    checkEnum(style, 1);
    m_borderStyle = style;
    applyFrame();
}

void FlexGrid::setAppearance(int appearance)
{
    checkEnum(appearance, 1);
    m_appearance = appearance;
    applyFrame();
}

void FlexGrid::applyFrame()
{
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::setScrollBars(int bars)
{
    checkEnum(bars, 3);
    m_scrollBars = bars;
    setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

void FlexGrid::setScrollTrack(bool track)
{
    m_scrollTrack = track;
    verticalScrollBar()->setTracking(track);
    horizontalScrollBar()->setTracking(track);
}

void FlexGrid::setSelectionMode(int mode)
{
    checkEnum(mode, 2);
    m_selectionMode = mode;
    viewport()->update();
}

void FlexGrid::setAllowUserResizing(int mode)
{
    checkEnum(mode, 3);
    m_allowUserResizing = mode;
}

void FlexGrid::setMousePointer(int pointer)
{
    if (pointer != 99)
        checkEnum(pointer, 15);
    m_mousePointer = pointer;
    applyCursor();
}

void FlexGrid::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    applyCursor();
}

void FlexGrid::applyCursor()
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
        Qt::UpArrowCursor, Qt::WaitCursor, Qt::ForbiddenCursor, Qt::BusyCursor, Qt::WhatsThisCursor,
        Qt::SizeAllCursor};
    if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        viewport()->setCursor(QCursor(m_mouseIcon));
    else if (m_mousePointer == 0 || m_mousePointer == 99)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(shapes[m_mousePointer]);
}

void FlexGrid::setRedraw(bool redraw)
{
    m_redraw = redraw;
    if (redraw)
        viewport()->update();
}

void FlexGrid::refresh()
{
    viewport()->repaint();
}

void FlexGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        invalidateRowTops();
        updateScrollBars();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

// --- scrolling -------------------------------------------------------------

int FlexGrid::maxTopRow() const
{
    if (rows() <= m_fixedRows)
        return m_fixedRows;
    const int fixedHeight = rowTop(m_fixedRows);
    const int room = viewport()->height() * kTwipsPerPixel - fixedHeight;
    int top = rows();
    int used = 0;
    while (top > m_fixedRows && used + rowHeight(top - 1) <= room) {
        used += rowHeight(top - 1);
        --top;
    }
    return std::min(top, rows() - 1);
}

int FlexGrid::maxLeftCol() const
{
    if (cols() <= m_fixedCols)
        return m_fixedCols;
    const int room = viewport()->width() * kTwipsPerPixel - colLeft(m_fixedCols);
    int left = cols();
    int used = 0;
    while (left > m_fixedCols && used + colWidth(left - 1) <= room) {
        used += colWidth(left - 1);
        --left;
    }
    return std::min(left, cols() - 1);
}

void FlexGrid::updateScrollBars()
{
    m_syncingScrollBars = true;
    const int maxTop = std::max(m_fixedRows, maxTopRow());
    const int maxLeft = std::max(m_fixedCols, maxLeftCol());
    m_topRow = std::clamp(m_topRow, m_fixedRows, maxTop);
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, maxLeft);
    verticalScrollBar()->setRange(0, maxTop - m_fixedRows);
    verticalScrollBar()->setPageStep(std::max(1, (rows() - m_fixedRows) - (maxTop - m_fixedRows)));
    verticalScrollBar()->setValue(m_topRow - m_fixedRows);
    horizontalScrollBar()->setRange(0, maxLeft - m_fixedCols);
    horizontalScrollBar()->setPageStep(std::max(1, (cols() - m_fixedCols) - (maxLeft - m_fixedCols)));
    horizontalScrollBar()->setValue(m_leftCol - m_fixedCols);
    m_syncingScrollBars = false;
}

void FlexGrid::setTopLeft(int topRow, int leftCol)
{
    topRow = std::clamp(topRow, m_fixedRows, std::max(m_fixedRows, maxTopRow()));
    leftCol = std::clamp(leftCol, m_fixedCols, std::max(m_fixedCols, maxLeftCol()));
    if (topRow == m_topRow && leftCol == m_leftCol)
        return;
    m_topRow = topRow;
    m_leftCol = leftCol;
    updateScrollBars();
    viewport()->update();
    emit scrolled();
}

void FlexGrid::scrollContentsBy(int, int)
{
    if (m_syncingScrollBars)
        return;
    setTopLeft(verticalScrollBar()->value() + m_fixedRows, horizontalScrollBar()->value() + m_fixedCols);
}

void FlexGrid::showCell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    int top = m_topRow;
    if (row >= m_fixedRows) {
        const int room = viewport()->height() * kTwipsPerPixel - rowTop(m_fixedRows);
        if (row < top)
            top = row;
        while (top < row && rowTop(row + 1) - rowTop(top) > room)
            ++top;
    }
    int left = m_leftCol;
    if (col >= m_fixedCols) {
        const int room = viewport()->width() * kTwipsPerPixel - colLeft(m_fixedCols);
        if (col < left)
            left = col;
        while (left < col && colLeft(col + 1) - colLeft(left) > room)
            ++left;
    }
    setTopLeft(top, left);
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// --- painting --------------------------------------------------------------

void FlexGrid::paintEvent(QPaintEvent *)
{
    if (!m_redraw)
        return;
    QPainter p(viewport());
    const QPalette &pal = palette();
    p.fillRect(viewport()->rect(), GridEntry::toQColor(m_looks.backColorBkg, pal));
    const int fw = frameWidth();
    const int width = viewport()->width();
    const int height = viewport()->height();

    QVector<int> visibleRows;
    for (int r = 0; r < m_fixedRows; ++r)
        visibleRows << r;
    for (int r = m_topRow; r < rows() && toPixels(rowPos(r)) - fw < height; ++r)
        visibleRows << r;
    QVector<int> visibleCols;
    for (int c = 0; c < m_fixedCols; ++c)
        visibleCols << c;
    for (int c = m_leftCol; c < cols() && toPixels(colPos(c)) - fw < width; ++c)
        visibleCols << c;

    const int rowLo = std::min(m_row, m_rowSel), rowHi = std::max(m_row, m_rowSel);
    const int colLo = std::min(m_col, m_colSel), colHi = std::max(m_col, m_colSel);
    auto selected = [&](int r, int c) {
        if (r == m_row && c == m_col)
            return false;
        const bool inRows = r >= rowLo && r <= rowHi;
        const bool inCols = c >= colLo && c <= colHi;
        if (m_selectionMode == 1)
            return inRows;
        if (m_selectionMode == 2)
            return inCols;
        return inRows && inCols;
    };
    auto cellRect = [&](int r, int c) {
        const int x0 = toPixels(colPos(c)) - fw;
        const int y0 = toPixels(rowPos(r)) - fw;
        const int x1 = toPixels(colPos(c) + colWidth(c)) - fw;
        const int y1 = toPixels(rowPos(r) + rowHeight(r)) - fw;
        return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    };
    const bool merging = m_looks.mergeCells != 0;

    // Scrolling cells first, fixed ones over them, so a cell scrolled under
    // the fixed area never shows through.
    for (int pass = 0; pass < 2; ++pass) {
        for (int ri = 0; ri < visibleRows.size(); ++ri) {
            const int r = visibleRows[ri];
            for (int ci = 0; ci < visibleCols.size(); ++ci) {
                const int c = visibleCols[ci];
                const bool fixed = r < m_fixedRows || c < m_fixedCols;
                if (fixed != (pass == 1))
                    continue;
                const QString &text = m_rows[r].cells[c];
                QRect rect = cellRect(r, c);
                if (rect.width() <= 0 || rect.height() <= 0)
                    continue;
                if (merging && !text.isEmpty()) {
                    if (m_rows[r].merge && ci > 0 && m_rows[r].cells[visibleCols[ci - 1]] == text
                        && (visibleCols[ci - 1] < m_fixedCols) == (c < m_fixedCols))
                        continue;
                    if (m_cols[c].merge && ri > 0 && m_rows[visibleRows[ri - 1]].cells[c] == text
                        && (visibleRows[ri - 1] < m_fixedRows) == (r < m_fixedRows))
                        continue;
                    int cj = ci + 1;
                    while (m_rows[r].merge && cj < visibleCols.size() && m_rows[r].cells[visibleCols[cj]] == text
                           && (visibleCols[cj] < m_fixedCols) == (c < m_fixedCols))
                        rect.setRight(cellRect(r, visibleCols[cj++]).right());
                    int rj = ri + 1;
                    while (m_cols[c].merge && rj < visibleRows.size() && m_rows[visibleRows[rj]].cells[c] == text
                           && (visibleRows[rj] < m_fixedRows) == (r < m_fixedRows))
                        rect.setBottom(cellRect(visibleRows[rj++], c).bottom());
                }
                paintCell(p, r, c, rect, text, fixed, !fixed && selected(r, c));
            }
        }
    }

    if (hasFocus() && m_looks.focusRect != 0 && m_row < rows() && m_col < cols()
        && visibleRows.contains(m_row) && visibleCols.contains(m_col)) {
        QPen pen(GridEntry::toQColor(m_looks.foreColor, pal));
        pen.setStyle(m_looks.focusRect == 1 ? Qt::DotLine : Qt::SolidLine);
        pen.setWidth(m_looks.focusRect == 1 ? 1 : 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cellRect(m_row, m_col).adjusted(1, 1, -2, -2));
    }
}

void FlexGrid::paintCell(QPainter &p, int row, int col, const QRect &rect, const QString &text, bool fixed,
                         bool selected)
{
    const QPalette &pal = palette();
    QColor back = GridEntry::toQColor(fixed ? m_looks.backColorFixed : m_looks.backColor, pal);
    QColor fore = GridEntry::toQColor(fixed ? m_looks.foreColorFixed : m_looks.foreColor, pal);
    if (selected) {
        back = GridEntry::toQColor(m_looks.backColorSel, pal);
        fore = GridEntry::toQColor(m_looks.foreColorSel, pal);
    }
    if (!isEnabled())
        fore = pal.color(QPalette::Disabled, QPalette::Text);
    p.fillRect(rect, back);

    const int lines = fixed ? m_looks.gridLinesFixed : m_looks.gridLines;
    const QColor lineColor = GridEntry::toQColor(fixed ? m_looks.gridColorFixed : m_looks.gridColor, pal);
    const int lw = m_looks.gridLineWidth;
    if (lines != 0) {
        const QColor light = lines == 1 ? lineColor : (lines == 2 ? pal.color(QPalette::Light) : pal.color(QPalette::Dark));
        const QColor dark = lines == 1 ? lineColor : (lines == 2 ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
        p.fillRect(QRect(rect.right() - lw + 1, rect.top(), lw, rect.height()), dark);
        p.fillRect(QRect(rect.left(), rect.bottom() - lw + 1, rect.width(), lw), dark);
        if (lines != 1) {
            p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
            p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
        }
    }

    QRect inner = rect.adjusted(2, 1, -(lw + 2), -(lw + 1));
    const Row &r = m_rows[row];
    if (col < r.pictures.size() && !r.pictures[col].isNull()) {
        const QPixmap &pic = r.pictures[col];
        const QSize size = pic.size().boundedTo(inner.size());
        p.drawPixmap(QRect(QPoint(inner.left(), inner.top() + (inner.height() - size.height()) / 2), size), pic);
        inner.setLeft(inner.left() + size.width() + 2);
    }
    if (text.isEmpty())
        return;

    int alignment = fixed ? m_cols[col].fixedAlignment : m_cols[col].alignment;
    if (alignment == 9)
        alignment = looksNumeric(text) ? 7 : 1;
    Qt::Alignment flags;
    flags |= alignment < 3 ? Qt::AlignLeft : (alignment < 6 ? Qt::AlignHCenter : Qt::AlignRight);
    const int vertical = alignment % 3;
    flags |= vertical == 0 ? Qt::AlignTop : (vertical == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    const int textFlags = int(flags) | (m_looks.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);

    const int style = fixed ? m_looks.textStyleFixed : m_looks.textStyle;
    p.save();
    p.setClipRect(inner);
    if (style != 0) {
        const bool raised = style == 1 || style == 3;
        const QColor shade = raised ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
        const int offset = (style >= 3) ? 1 : 1;
        p.setPen(shade);
        p.drawText(inner.translated(raised ? -offset : offset, raised ? -offset : offset), textFlags, text);
        if (style <= 2) {
            p.setPen(raised ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
            p.drawText(inner.translated(raised ? offset : -offset, raised ? offset : -offset), textFlags, text);
        }
    }
    p.setPen(fore);
    p.drawText(inner, textFlags, text);
    p.restore();
}

// --- mouse -----------------------------------------------------------------

FlexGrid::Hit FlexGrid::hitTest(const QPoint &pos) const
{
    Hit hit;
    const int fw = frameWidth();
    auto findRow = [&]() {
        for (int r = 0; r < m_fixedRows; ++r) {
            if (pos.y() < toPixels(rowPos(r) + rowHeight(r)) - fw)
                return r;
        }
        for (int r = m_topRow; r < rows(); ++r) {
            if (pos.y() < toPixels(rowPos(r) + rowHeight(r)) - fw)
                return r;
        }
        return -1;
    };
    auto findCol = [&]() {
        for (int c = 0; c < m_fixedCols; ++c) {
            if (pos.x() < toPixels(colPos(c) + colWidth(c)) - fw)
                return c;
        }
        for (int c = m_leftCol; c < cols(); ++c) {
            if (pos.x() < toPixels(colPos(c) + colWidth(c)) - fw)
                return c;
        }
        return -1;
    };
    hit.row = findRow();
    hit.col = findCol();
    return hit;
}

// The index of the column (or row) whose right (bottom) grid line lies under
// the pointer in the fixed area, when the user may resize it; -1 otherwise.
int FlexGrid::resizeEdgeAt(const QPoint &pos, Qt::Orientation *orientation) const
{
    const int fw = frameWidth();
    const bool inFixedRows = m_fixedRows > 0 && pos.y() < toPixels(rowPos(m_fixedRows - 1) + rowHeight(m_fixedRows - 1)) - fw;
    const bool inFixedCols = m_fixedCols > 0 && pos.x() < toPixels(colPos(m_fixedCols - 1) + colWidth(m_fixedCols - 1)) - fw;
    if ((m_allowUserResizing & 1) && inFixedRows) {
        for (int c = 0; c < cols(); ++c) {
            if (c >= m_fixedCols && c < m_leftCol)
                continue;
            const int edge = toPixels(colPos(c) + colWidth(c)) - fw;
            if (std::abs(pos.x() - edge) <= kResizeGrip) {
                *orientation = Qt::Horizontal;
                return c;
            }
        }
    }
    if ((m_allowUserResizing & 2) && inFixedCols) {
        for (int r = 0; r < rows(); ++r) {
            if (r >= m_fixedRows && r < m_topRow)
                continue;
            const int edge = toPixels(rowPos(r) + rowHeight(r)) - fw;
            if (edge > viewport()->height() + kResizeGrip)
                break;
            if (std::abs(pos.y() - edge) <= kResizeGrip) {
                *orientation = Qt::Vertical;
                return r;
            }
        }
    }
    return -1;
}

void FlexGrid::emitMouse(QMouseEvent *event, int which)
{
    int button = 0;
    const Qt::MouseButtons buttons = which == 2 ? Qt::MouseButtons(event->button()) : event->buttons() | event->button();
    if (buttons & Qt::LeftButton)
        button |= 1;
    if (buttons & Qt::RightButton)
        button |= 2;
    if (buttons & Qt::MiddleButton)
        button |= 4;
    int shift = keys::shiftState(event->modifiers());
    const QPoint pos = event->position().toPoint();
    float x = float((pos.x() + frameWidth()) * kTwipsPerPixel);
    float y = float((pos.y() + frameWidth()) * kTwipsPerPixel);
    const Hit hit = hitTest(pos);
    if (hit.row >= 0)
        m_mouseRow = hit.row;
    if (hit.col >= 0)
        m_mouseCol = hit.col;
    if (which == 0)
        emit mouseDown(button, shift, x, y);
    else if (which == 1)
        emit mouseMove(button, shift, x, y);
    else
        emit mouseUp(button, shift, x, y);
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    emitMouse(event, 0);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    Qt::Orientation orientation;
    const int edge = resizeEdgeAt(pos, &orientation);
    if (edge >= 0) {
        m_resizeIndex = edge;
        m_resizeOrientation = orientation;
        m_resizeOrigin = orientation == Qt::Horizontal ? pos.x() : pos.y();
        m_resizeStartSize = orientation == Qt::Horizontal ? colWidth(edge) : rowHeight(edge);
        return;
    }
    const Hit hit = hitTest(pos);
    if (hit.row < 0 || hit.col < 0)
        return;
    const bool fixedRow = hit.row < m_fixedRows;
    const bool fixedCol = hit.col < m_fixedCols;
    if (fixedRow || fixedCol) {
        // A heading selects its whole column or row.
        if (!m_allowBigSelection || rows() <= m_fixedRows || cols() <= m_fixedCols)
            return;
        if (fixedRow && !fixedCol) {
            setCurrentCell(m_fixedRows, hit.col);
            setSelection(rows() - 1, hit.col);
        } else if (fixedCol && !fixedRow) {
            setCurrentCell(hit.row, m_fixedCols);
            setSelection(hit.row, cols() - 1);
        } else {
            setCurrentCell(m_fixedRows, m_fixedCols);
            setSelection(rows() - 1, cols() - 1);
        }
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        setSelection(hit.row, hit.col);
    } else {
        setCurrentCell(hit.row, hit.col);
        m_selecting = true;
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    emitMouse(event, 1);
    const QPoint pos = event->position().toPoint();
    if (m_resizeIndex >= 0) {
        const int delta = ((m_resizeOrientation == Qt::Horizontal ? pos.x() : pos.y()) - m_resizeOrigin) * kTwipsPerPixel;
        const int size = std::max(0, m_resizeStartSize + delta);
        if (m_resizeOrientation == Qt::Horizontal)
            setColWidth(m_resizeIndex, size);
        else
            setRowHeight(m_resizeIndex, size);
        return;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        const Hit hit = hitTest(pos);
        if (hit.row >= m_fixedRows && hit.col >= m_fixedCols)
            setSelection(hit.row, hit.col);
        return;
    }
    Qt::Orientation orientation;
    if (resizeEdgeAt(pos, &orientation) >= 0)
        viewport()->setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        applyCursor();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    emitMouse(event, 2);
    const bool wasResizing = m_resizeIndex >= 0;
    m_resizeIndex = -1;
    m_selecting = false;
    if (event->button() == Qt::LeftButton && !wasResizing)
        emit clicked();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    emitMouse(event, 0);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// --- keyboard --------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    int code = keys::keyCode(event);
    int shift = keys::shiftState(event->modifiers());
    emit keyDown(code, shift);
    int row = m_row;
    int col = m_col;
    const bool ctrl = shift & 2;
    const int pageRows = std::max(1, maxTopRow() > m_fixedRows ? (rows() - maxTopRow()) : rows() - m_fixedRows);
    switch (code) {
    case keys::Up: row = std::max(m_fixedRows, row - 1); break;
    case keys::Down: row = std::min(rows() - 1, row + 1); break;
    case keys::Left: col = std::max(m_fixedCols, col - 1); break;
    case keys::Right: col = std::min(cols() - 1, col + 1); break;
    case keys::Home: col = m_fixedCols; if (ctrl) row = m_fixedRows; break;
    case keys::End: col = cols() - 1; if (ctrl) row = rows() - 1; break;
    case keys::PageUp: row = std::max(m_fixedRows, row - pageRows); break;
    case keys::PageDown: row = std::min(rows() - 1, row + pageRows); break;
    default: break;
    }
    if (code != 0 && (row != m_row || col != m_col) && row >= 0 && col >= 0) {
        setCurrentCell(row, col);
        showCell(m_row, m_col);
    }
    int ascii = code == 0 ? 0 : keys::keyAscii(event);
    if (ascii != 0)
        emit keyPress(ascii);
    event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent *event)
{
    int code = keys::keyCode(event);
    int shift = keys::shiftState(event->modifiers());
    emit keyUp(code, shift);
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    emit focusArrived(event->reason());
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(); // the focus rectangle goes
}

} // namespace Moravel
