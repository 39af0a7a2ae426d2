#include "flexgrid.h"

#include "colors.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <optional>

namespace {

constexpr int kEscapeCode = 27;

constexpr int kTextMargin = 3;     // pixels between a cell's edge and its text
constexpr int kResizeGrip = 3;     // pixels either side of a column edge
constexpr int kWheelRows = 3;

struct Span
{
    int index;
    int pos;
    int size;
};

bool looksNumeric(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    return ok;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QAbstractScrollArea(parent), m_model(new FlexGridModel(this))
{
    init();
}

FlexGrid::FlexGrid(const QString &name, QWidget *parent)
    : FlexGrid(parent)
{
    setObjectName(name);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::init()
{
    m_foreColor = forms::systemColor(forms::SystemColor::WindowText);
    m_backColor = forms::systemColor(forms::SystemColor::Window);
    m_backColorFixed = forms::systemColor(forms::SystemColor::ButtonFace);
    m_foreColorFixed = forms::systemColor(forms::SystemColor::ButtonText);
    m_backColorSel = forms::systemColor(forms::SystemColor::Highlight);
    m_foreColorSel = forms::systemColor(forms::SystemColor::HighlightText);
    m_backColorBkg = forms::bgrColor(0x00808080);
    m_gridColor = forms::bgrColor(0x00C0C0C0);
    m_gridColorFixed = forms::bgrColor(0x00808080);

    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(m_scrollTrack);
    horizontalScrollBar()->setTracking(m_scrollTrack);

    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::modelReset);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FlexGrid::rowsInserted);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FlexGrid::rowsRemoved);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        if (m_redraw)
            viewport()->update();
    });
    m_model->resize(2, 2);
}

// ---------------------------------------------------------------- model sync

void FlexGrid::modelReset()
{
    m_columns.resize(size_t(cols()));
    if (!m_rowHeights.empty())
        m_rowHeights.resize(size_t(rows()), -1);
    if (!m_mergeRows.empty())
        m_mergeRows.resize(size_t(rows()), false);
    m_fixedRows = qMin(m_fixedRows, rows());
    m_fixedCols = qMin(m_fixedCols, cols());
    clampCurrent();
    refresh();
}

void FlexGrid::rowsInserted(const QModelIndex &, int first, int last)
{
    const int n = last - first + 1;
    if (!m_rowHeights.empty())
        m_rowHeights.insert(m_rowHeights.begin() + first, size_t(n), -1);
    if (!m_mergeRows.empty())
        m_mergeRows.insert(m_mergeRows.begin() + first, size_t(n), false);
    clampCurrent();
    refresh();
}

void FlexGrid::rowsRemoved(const QModelIndex &, int first, int last)
{
    if (!m_rowHeights.empty())
        m_rowHeights.erase(m_rowHeights.begin() + first, m_rowHeights.begin() + last + 1);
    if (!m_mergeRows.empty())
        m_mergeRows.erase(m_mergeRows.begin() + first, m_mergeRows.begin() + last + 1);
    clampCurrent();
    refresh();
}

void FlexGrid::clampCurrent()
{
    const int lastRow = qMax(0, rows() - 1);
    const int lastCol = qMax(0, cols() - 1);
    if (m_parked && rows() > m_fixedRows) {
        m_row = m_rowSel = m_fixedRows;
        m_parked = false;
    }
    if (m_row > lastRow) {
        m_row = lastRow;
        m_parked = m_row < m_fixedRows;
    }
    m_col = qMin(m_col, lastCol);
    m_rowSel = qMin(m_rowSel, lastRow);
    m_colSel = qMin(m_colSel, lastCol);
    m_topRow = qMax(m_topRow, m_fixedRows);
    m_leftCol = qMax(m_leftCol, m_fixedCols);
}

void FlexGrid::refresh()
{
    m_rowPrefixValid = false;
    updateScrollBars();
    if (m_redraw)
        viewport()->update();
}

// ---------------------------------------------------------------- shape

void FlexGrid::setRows(int n)
{
    n = qMax(0, n);
    if (n < m_fixedRows)
        m_fixedRows = n;
    m_model->resize(n, cols());
}

void FlexGrid::setCols(int n)
{
    n = qMax(0, n);
    if (n < m_fixedCols)
        m_fixedCols = n;
    m_model->resize(rows(), n);
}

void FlexGrid::setFixedRows(int n)
{
    m_fixedRows = qBound(0, n, rows());
    m_topRow = qMax(m_topRow, m_fixedRows);
    clampCurrent();
    refresh();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = qBound(0, n, cols());
    m_leftCol = qMax(m_leftCol, m_fixedCols);
    clampCurrent();
    refresh();
}

void FlexGrid::addItem(const QString &item, int index)
{
    if (index < 0 || index > rows())
        index = rows();
    m_model->insertRow(index, item.split(QLatin1Char('\t')));
}

void FlexGrid::removeItem(int row)
{
    if (row < m_fixedRows || row >= rows() || rows() - 1 <= m_fixedRows) {
        qWarning("FlexGrid %s: row %d cannot be removed (%d rows, %d fixed)", qPrintable(objectName()), row,
                 rows(), m_fixedRows);
        return;
    }
    m_model->removeRow(row);
}

void FlexGrid::clear()
{
    m_model->clearCells();
}

void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const qsizetype semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    const QFontMetrics fm(font());
    auto captionWidth = [&](const QString &caption) {
        return forms::pixelsToTwips(fm.horizontalAdvance(caption) + 2 * kTextMargin + m_gridLineWidth);
    };

    if (!colPart.isEmpty()) {
        const QStringList parts = colPart.split(QLatin1Char('|'));
        if (parts.size() > cols())
            setCols(int(parts.size()));
        if (rows() < 1)
            setRows(1);
        for (int c = 0; c < parts.size(); ++c) {
            QString caption = parts[c];
            std::optional<Alignment> align;
            if (!caption.isEmpty()) {
                switch (caption.front().unicode()) {
                case '<': align = Alignment::Left; break;
                case '^': align = Alignment::Centre; break;
                case '>': align = Alignment::Right; break;
                default: break;
                }
            }
            if (align) {
                caption.remove(0, 1);
                m_columns[size_t(c)].alignment = *align;
                m_columns[size_t(c)].fixedAlignment = *align;
            }
            m_model->setText(0, c, caption);
            m_columns[size_t(c)].width = captionWidth(caption);
        }
    }
    if (!rowPart.isEmpty() && cols() > 0) {
        const QStringList parts = rowPart.split(QLatin1Char('|'));
        if (rows() < parts.size() + 1)
            setRows(int(parts.size()) + 1);
        int widest = colWidth(0);
        for (int r = 0; r < parts.size(); ++r) {
            m_model->setText(r + 1, 0, parts[r]);
            widest = qMax(widest, captionWidth(parts[r]));
        }
        m_columns[0].width = widest;
    }
    refresh();
}

void FlexGrid::fillFrom(const Recordset &records)
{
    m_model->fillFrom(records, m_fixedRows > 0 ? m_fixedRows - 1 : -1, m_fixedRows, m_fixedCols);
    m_rowHeights.clear();
    m_mergeRows.clear();
    m_parked = false;
    m_row = m_rowSel = rows() > m_fixedRows ? m_fixedRows : qMax(0, rows() - 1);
    m_parked = m_row < m_fixedRows;
    m_col = m_colSel = qMin(m_fixedCols, qMax(0, cols() - 1));
    m_topRow = m_fixedRows;
    m_leftCol = m_fixedCols;
    m_settingScroll = true;
    refresh();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    m_settingScroll = false;
}

// ---------------------------------------------------------------- cells

void FlexGrid::setLook(int row, int col, const std::function<void(CellLook &)> &change)
{
    if (!m_model->contains(row, col)) {
        qWarning("FlexGrid %s: no cell (%d, %d)", qPrintable(objectName()), row, col);
        return;
    }
    CellLook look = m_model->look(row, col);
    change(look);
    m_model->setLook(row, col, look);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    if (l.has(CellLook::HasFore))
        return QColor::fromRgb(l.fore);
    return (row < m_fixedRows || col < m_fixedCols) ? m_foreColorFixed : m_foreColor;
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    setLook(row, col, [&](CellLook &l) {
        l.fore = color.rgb();
        l.flags = color.isValid() ? (l.flags | CellLook::HasFore) : (l.flags & ~CellLook::HasFore);
    });
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    if (l.has(CellLook::HasBack))
        return QColor::fromRgb(l.back);
    return (row < m_fixedRows || col < m_fixedCols) ? m_backColorFixed : m_backColor;
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    setLook(row, col, [&](CellLook &l) {
        l.back = color.rgb();
        l.flags = color.isValid() ? (l.flags | CellLook::HasBack) : (l.flags & ~CellLook::HasBack);
    });
}

bool FlexGrid::cellFontBold(int row, int col) const
{
    return m_model->look(row, col).has(CellLook::Bold);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    setLook(row, col, [&](CellLook &l) {
        l.flags = bold ? (l.flags | CellLook::Bold) : (l.flags & ~CellLook::Bold);
    });
}

FlexGrid::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    const CellLook &l = m_model->look(row, col);
    if (l.alignment >= 0)
        return Alignment(l.alignment);
    return (row < m_fixedRows || col < m_fixedCols) ? fixedAlignment(col) : colAlignment(col);
}

void FlexGrid::setCellAlignment(int row, int col, Alignment alignment)
{
    setLook(row, col, [&](CellLook &l) { l.alignment = qint8(alignment); });
}

qint64 FlexGrid::colData(int col) const
{
    return col >= 0 && col < cols() ? m_columns[size_t(col)].data : 0;
}

void FlexGrid::setColData(int col, qint64 value)
{
    if (col >= 0 && col < cols())
        m_columns[size_t(col)].data = value;
}

// ---------------------------------------------------------------- columns and rows

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    const int w = m_columns[size_t(col)].width;
    return w < 0 ? kDefaultColWidth : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols()) {
        qWarning("FlexGrid %s: no column %d", qPrintable(objectName()), col);
        return;
    }
    m_columns[size_t(col)].width = qMax(0, twips);
    refresh();
}

FlexGrid::Alignment FlexGrid::colAlignment(int col) const
{
    return col >= 0 && col < cols() ? m_columns[size_t(col)].alignment : Alignment::General;
}

void FlexGrid::setColAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].alignment = alignment;
    refresh();
}

FlexGrid::Alignment FlexGrid::fixedAlignment(int col) const
{
    return col >= 0 && col < cols() ? m_columns[size_t(col)].fixedAlignment : Alignment::Left;
}

void FlexGrid::setFixedAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].fixedAlignment = alignment;
    refresh();
}

int FlexGrid::defaultRowHeight() const
{
    if (m_defaultRowHeight >= 0)
        return m_defaultRowHeight;
    return forms::pixelsToTwips(QFontMetrics(font()).height() + 3);
}

void FlexGrid::setDefaultRowHeight(int twips)
{
    m_defaultRowHeight = qMax(0, twips);
    m_defaultRowPixels = -1;
    refresh();
}

int FlexGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    if (!m_rowHeights.empty() && m_rowHeights[size_t(row)] >= 0)
        return m_rowHeights[size_t(row)];
    return defaultRowHeight();
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows())
        return;
    if (m_rowHeights.empty())
        m_rowHeights.assign(size_t(rows()), -1);
    m_rowHeights[size_t(row)] = qMax(0, twips);
    refresh();
}

bool FlexGrid::mergeRow(int row) const
{
    return !m_mergeRows.empty() && row >= 0 && row < rows() && m_mergeRows[size_t(row)];
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    if (row < 0 || row >= rows())
        return;
    if (m_mergeRows.empty()) {
        if (!merge)
            return;
        m_mergeRows.assign(size_t(rows()), false);
    }
    m_mergeRows[size_t(row)] = merge;
    refresh();
}

bool FlexGrid::mergeCol(int col) const
{
    return col >= 0 && col < cols() && m_columns[size_t(col)].merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].merge = merge;
    refresh();
}

// ---------------------------------------------------------------- measures

int FlexGrid::colPixels(int col) const
{
    return forms::twipsToPixels(colWidth(col));
}

int FlexGrid::uniformRowPixels() const
{
    if (m_defaultRowPixels < 0)
        m_defaultRowPixels = forms::twipsToPixels(defaultRowHeight());
    return m_defaultRowPixels;
}

int FlexGrid::rowPixels(int row) const
{
    if (m_rowHeights.empty() || m_rowHeights[size_t(row)] < 0)
        return uniformRowPixels();
    return forms::twipsToPixels(m_rowHeights[size_t(row)]);
}

void FlexGrid::ensureRowPrefix() const
{
    if (m_rowPrefixValid)
        return;
    m_rowPrefix.assign(size_t(rows()) + 1, 0);
    for (int r = 0; r < rows(); ++r)
        m_rowPrefix[size_t(r) + 1] = m_rowPrefix[size_t(r)] + rowPixels(r);
    m_rowPrefixValid = true;
}

qint64 FlexGrid::rowsHeight(int first, int last) const
{
    first = qBound(0, first, rows());
    last = qBound(0, last, rows());
    if (m_rowHeights.empty())
        return qint64(last - first) * uniformRowPixels();
    ensureRowPrefix();
    return m_rowPrefix[size_t(last)] - m_rowPrefix[size_t(first)];
}

int FlexGrid::fixedHeight() const
{
    return int(rowsHeight(0, m_fixedRows));
}

int FlexGrid::fixedWidth() const
{
    int w = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        w += colPixels(c);
    return w;
}

int FlexGrid::rowTopPixels(int row) const
{
    if (row < m_fixedRows)
        return int(rowsHeight(0, row));
    return fixedHeight() + int(rowsHeight(0, row) - rowsHeight(0, m_topRow));
}

int FlexGrid::colLeftPixels(int col) const
{
    int x = 0;
    if (col < m_fixedCols) {
        for (int c = 0; c < col; ++c)
            x += colPixels(c);
        return x;
    }
    x = fixedWidth();
    if (col >= m_leftCol) {
        for (int c = m_leftCol; c < col; ++c)
            x += colPixels(c);
    } else {
        for (int c = col; c < m_leftCol; ++c)
            x -= colPixels(c);
    }
    return x;
}

int FlexGrid::maxTopRow() const
{
    if (rows() <= m_fixedRows)
        return m_fixedRows;
    const qint64 avail = viewport()->height() - fixedHeight();
    int top = rows();
    qint64 used = 0;
    if (m_rowHeights.empty()) {
        const int h = uniformRowPixels();
        const qint64 fit = h > 0 ? avail / h : rows();
        top = int(qMax<qint64>(m_fixedRows, rows() - fit));
    } else {
        while (top > m_fixedRows && used + rowPixels(top - 1) <= avail) {
            used += rowPixels(top - 1);
            --top;
        }
    }
    return qBound(m_fixedRows, top, rows() - 1);
}

int FlexGrid::maxLeftCol() const
{
    if (cols() <= m_fixedCols)
        return m_fixedCols;
    const int avail = viewport()->width() - fixedWidth();
    int left = cols();
    int used = 0;
    while (left > m_fixedCols && used + colPixels(left - 1) <= avail) {
        used += colPixels(left - 1);
        --left;
    }
    return qBound(m_fixedCols, left, cols() - 1);
}

void FlexGrid::updateScrollBars()
{
    const bool settingBefore = m_settingScroll;
    m_settingScroll = true;
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
    setVerticalScrollBarPolicy(policy(m_scrollBars == ScrollBars::Vertical || m_scrollBars == ScrollBars::Both));
    setHorizontalScrollBarPolicy(
        policy(m_scrollBars == ScrollBars::Horizontal || m_scrollBars == ScrollBars::Both));

    const int h = qMax(1, uniformRowPixels());
    const int pageRows = qMax(1, (viewport()->height() - fixedHeight()) / h);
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

void FlexGrid::scrollContentsBy(int, int)
{
    const int top = m_fixedRows + verticalScrollBar()->value();
    const int left = m_fixedCols + horizontalScrollBar()->value();
    if (top == m_topRow && left == m_leftCol)
        return;
    m_topRow = top;
    m_leftCol = left;
    if (m_redraw)
        viewport()->update();
    if (!m_settingScroll)
        emit scrolled();
}

// ---------------------------------------------------------------- geometry

QPoint FlexGrid::cellOrigin() const
{
    // The cells' area starts inside the frame.
    return contentsRect().topLeft();
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (!m_model->contains(row, col))
        return {};
    const QPoint origin = cellOrigin();
    return QRect(origin.x() + colLeftPixels(col), origin.y() + rowTopPixels(row), colPixels(col), rowPixels(row));
}

QPair<int, int> FlexGrid::cellAt(const QPoint &pos) const
{
    return cellAtViewport(pos - cellOrigin());
}

QPair<int, int> FlexGrid::cellAtViewport(const QPoint &pos) const
{
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= viewport()->width() || pos.y() >= viewport()->height())
        return {-1, -1};
    int row = -1;
    const int fh = fixedHeight();
    if (pos.y() < fh) {
        for (int r = 0; r < m_fixedRows && row < 0; ++r)
            if (pos.y() < rowTopPixels(r) + rowPixels(r))
                row = r;
    } else {
        const qint64 y = pos.y() - fh + rowsHeight(0, m_topRow);
        if (m_rowHeights.empty()) {
            const int h = uniformRowPixels();
            const qint64 r = h > 0 ? y / h : rows();
            row = r < rows() ? int(r) : -1;
        } else {
            ensureRowPrefix();
            const auto it = std::upper_bound(m_rowPrefix.begin(), m_rowPrefix.end(), y);
            const int r = int(it - m_rowPrefix.begin()) - 1;
            row = r >= 0 && r < rows() ? r : -1;
        }
    }
    int col = -1;
    const int fw = fixedWidth();
    if (pos.x() < fw) {
        for (int c = 0, x = 0; c < m_fixedCols && col < 0; x += colPixels(c), ++c)
            if (pos.x() < x + colPixels(c))
                col = c;
    } else {
        for (int c = m_leftCol, x = fw; c < cols() && col < 0; x += colPixels(c), ++c)
            if (pos.x() < x + colPixels(c))
                col = c;
    }
    if (row < 0 || col < 0)
        return {-1, -1};
    return {row, col};
}

int FlexGrid::colPos(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    return forms::pixelsToTwips(cellOrigin().x() + colLeftPixels(col));
}

int FlexGrid::rowPos(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    return forms::pixelsToTwips(cellOrigin().y() + rowTopPixels(row));
}

int FlexGrid::cellWidth() const
{
    return forms::pixelsToTwips(colPixels(m_col));
}

int FlexGrid::cellHeight() const
{
    return m_row < rows() ? forms::pixelsToTwips(rowPixels(m_row)) : 0;
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < 0 || row >= rows())
        return false;
    if (row >= m_fixedRows && row < m_topRow)
        return false;
    return rowTopPixels(row) < viewport()->height() && rowPixels(row) > 0;
}

bool FlexGrid::colIsVisible(int col) const
{
    if (col < 0 || col >= cols())
        return false;
    if (col >= m_fixedCols && col < m_leftCol)
        return false;
    return colLeftPixels(col) < viewport()->width() && colPixels(col) > 0;
}

// ---------------------------------------------------------------- current cell

void FlexGrid::setCurrentCell(int row, int col)
{
    if (!m_model->contains(row, col)) {
        qWarning("FlexGrid %s: no cell (%d, %d) to make current", qPrintable(objectName()), row, col);
        return;
    }
    m_parked = false;
    if (row == m_row && col == m_col) {
        if (m_rowSel != row || m_colSel != col) {
            m_rowSel = row;
            m_colSel = col;
            viewport()->update();
            emit selectionChanged();
        }
        return;
    }
    emit leaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    if (m_redraw)
        viewport()->update();
    emit enterCell();
    emit rowColChanged();
    emit selectionChanged();
}

void FlexGrid::setSelectionEnd(int row, int col)
{
    row = qBound(0, row, rows() - 1);
    col = qBound(0, col, cols() - 1);
    if (row == m_rowSel && col == m_colSel)
        return;
    m_rowSel = row;
    m_colSel = col;
    if (m_redraw)
        viewport()->update();
    emit selectionChanged();
}

void FlexGrid::setRowSel(int row)
{
    setSelectionEnd(row, m_colSel);
}

void FlexGrid::setColSel(int col)
{
    setSelectionEnd(m_rowSel, col);
}

bool FlexGrid::isSelected(int row, int col) const
{
    const bool inRows = row >= qMin(m_row, m_rowSel) && row <= qMax(m_row, m_rowSel);
    const bool inCols = col >= qMin(m_col, m_colSel) && col <= qMax(m_col, m_colSel);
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

void FlexGrid::setTopRow(int row)
{
    row = qBound(m_fixedRows, row, maxTopRow());
    verticalScrollBar()->setValue(row - m_fixedRows);
}

void FlexGrid::setLeftCol(int col)
{
    col = qBound(m_fixedCols, col, maxLeftCol());
    horizontalScrollBar()->setValue(col - m_fixedCols);
}

void FlexGrid::showCell(int row, int col)
{
    if (row >= m_fixedRows && row < rows()) {
        const qint64 avail = viewport()->height() - fixedHeight();
        if (row < m_topRow) {
            setTopRow(row);
        } else if (rowsHeight(m_topRow, row + 1) > avail) {
            int top = row;
            while (top > m_fixedRows && rowsHeight(top - 1, row + 1) <= avail)
                --top;
            setTopRow(top);
        }
    }
    if (col >= m_fixedCols && col < cols()) {
        const int avail = viewport()->width() - fixedWidth();
        auto width = [this](int first, int last) {
            int w = 0;
            for (int c = first; c <= last; ++c)
                w += colPixels(c);
            return w;
        };
        if (col < m_leftCol) {
            setLeftCol(col);
        } else if (width(m_leftCol, col) > avail) {
            int left = col;
            while (left > m_fixedCols && width(left - 1, col) <= avail)
                --left;
            setLeftCol(left);
        }
    }
}

void FlexGrid::moveTo(int row, int col, bool extend, bool scroll)
{
    if (extend)
        setSelectionEnd(row, col);
    else
        setCurrentCell(row, col);
    if (scroll)
        showCell(extend ? m_rowSel : m_row, extend ? m_colSel : m_col);
}

int FlexGrid::nextVisibleCol(int from, int step) const
{
    for (int c = from + step; c >= m_fixedCols && c < cols(); c += step)
        if (colPixels(c) > 0)
            return c;
    return -1;
}

// ---------------------------------------------------------------- looks

void FlexGrid::setRedraw(bool on)
{
    if (m_redraw == on)
        return;
    m_redraw = on;
    viewport()->setUpdatesEnabled(on);
    if (on)
        refresh();
}

void FlexGrid::setSelectionMode(SelectionMode mode) { m_selectionMode = mode; refresh(); }
void FlexGrid::setFocusRect(FocusRect rect) { m_focusRect = rect; refresh(); }
void FlexGrid::setHighlight(Highlight h) { m_highlight = h; refresh(); }
void FlexGrid::setMergeCells(MergeCells merge) { m_mergeCells = merge; refresh(); }
void FlexGrid::setGridLines(GridLines lines) { m_gridLines = lines; refresh(); }
void FlexGrid::setGridLinesFixed(GridLines lines) { m_gridLinesFixed = lines; refresh(); }
void FlexGrid::setGridLineWidth(int pixels) { m_gridLineWidth = qBound(1, pixels, 10); refresh(); }
void FlexGrid::setScrollBars(ScrollBars bars) { m_scrollBars = bars; refresh(); }
void FlexGrid::setWordWrap(bool on) { m_wordWrap = on; refresh(); }

void FlexGrid::setScrollTrack(bool on)
{
    m_scrollTrack = on;
    verticalScrollBar()->setTracking(on);
    horizontalScrollBar()->setTracking(on);
}

void FlexGrid::setBackColor(const QColor &c) { m_backColor = c; refresh(); }
void FlexGrid::setForeColor(const QColor &c) { m_foreColor = c; refresh(); }
void FlexGrid::setBackColorFixed(const QColor &c) { m_backColorFixed = c; refresh(); }
void FlexGrid::setForeColorFixed(const QColor &c) { m_foreColorFixed = c; refresh(); }
void FlexGrid::setBackColorSel(const QColor &c) { m_backColorSel = c; refresh(); }
void FlexGrid::setForeColorSel(const QColor &c) { m_foreColorSel = c; refresh(); }
void FlexGrid::setBackColorBkg(const QColor &c) { m_backColorBkg = c; refresh(); }
void FlexGrid::setGridColor(const QColor &c) { m_gridColor = c; refresh(); }
void FlexGrid::setGridColorFixed(const QColor &c) { m_gridColorFixed = c; refresh(); }

QSize FlexGrid::sizeHint() const
{
    return QSize(320, 200);
}

bool FlexGrid::showsHighlight() const
{
    switch (m_highlight) {
    case Highlight::Never:
        return false;
    case Highlight::WithFocus:
        return hasFocus();
    case Highlight::Always:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- merging

bool FlexGrid::mergesRight(int row, int col) const
{
    if (m_mergeCells == MergeCells::Never || !mergeRow(row) || col + 1 >= cols() || col + 1 == m_fixedCols)
        return false;
    const QString &t = m_model->text(row, col);
    if (t.isEmpty() || t != m_model->text(row, col + 1))
        return false;
    const bool restrict = m_mergeCells == MergeCells::RestrictRows || m_mergeCells == MergeCells::RestrictBoth;
    if (restrict && row > 0 && mergeRow(row - 1))
        return mergesRight(row - 1, col);
    return true;
}

bool FlexGrid::mergesDown(int row, int col) const
{
    if (m_mergeCells == MergeCells::Never || !mergeCol(col) || row + 1 >= rows() || row + 1 == m_fixedRows)
        return false;
    const QString &t = m_model->text(row, col);
    if (t.isEmpty() || t != m_model->text(row + 1, col))
        return false;
    const bool restrict = m_mergeCells == MergeCells::RestrictColumns || m_mergeCells == MergeCells::RestrictBoth;
    if (restrict && col > 0 && mergeCol(col - 1))
        return mergesDown(row, col - 1);
    return true;
}

FlexGrid::Block FlexGrid::blockOf(int row, int col) const
{
    Block b{row, row, col, col};
    if (m_mergeCells == MergeCells::Never)
        return b;
    while (b.col0 > 0 && mergesRight(row, b.col0 - 1))
        --b.col0;
    while (mergesRight(row, b.col1))
        ++b.col1;
    if (b.col0 != b.col1)
        return b;
    while (b.row0 > 0 && mergesDown(b.row0 - 1, col))
        --b.row0;
    while (mergesDown(b.row1, col))
        ++b.row1;
    return b;
}

// ---------------------------------------------------------------- painting

Qt::Alignment FlexGrid::qtAlignment(Alignment a, const QString &text) const
{
    if (a == Alignment::General)
        return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const int v = int(a);
    const Qt::Alignment horizontal = v < 3 ? Qt::AlignLeft : v < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment vertical = v % 3 == 0 ? Qt::AlignTop : v % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return horizontal | vertical;
}

void FlexGrid::paintBlock(QPainter &p, const Block &b, const QRect &rect) const
{
    const int row = b.row0;
    const int col = b.col0;
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    const CellLook &look = m_model->look(row, col);
    const bool current = row == m_row && col == m_col;
    bool selected = !fixed && isSelected(row, col) && showsHighlight();
    if (selected && current && m_focusRect != FocusRect::None)
        selected = false;

    QColor back = look.has(CellLook::HasBack) ? QColor::fromRgb(look.back) : fixed ? m_backColorFixed : m_backColor;
    QColor fore = look.has(CellLook::HasFore) ? QColor::fromRgb(look.fore) : fixed ? m_foreColorFixed : m_foreColor;
    if (selected) {
        back = m_backColorSel;
        fore = m_foreColorSel;
    }
    p.fillRect(rect, back);

    const QString &text = m_model->text(row, col);
    if (!text.isEmpty()) {
        const Alignment align =
            look.alignment >= 0 ? Alignment(look.alignment) : fixed ? fixedAlignment(col) : colAlignment(col);
        const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin - m_gridLineWidth, -m_gridLineWidth);
        if (look.has(CellLook::Bold)) {
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
        }
        p.setPen(fore);
        const int wrap = m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        p.drawText(textRect, int(qtAlignment(align, text)) | wrap, text);
        if (look.has(CellLook::Bold))
            p.setFont(font());
    }

    const GridLines lines = fixed ? m_gridLinesFixed : m_gridLines;
    if (lines == GridLines::None)
        return;
    const QColor dark = fixed ? m_gridColorFixed : m_gridColor;
    const int w = m_gridLineWidth;
    p.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), dark);
    p.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), dark);
    if (lines == GridLines::Inset || lines == GridLines::Raised) {
        const QColor light = lines == GridLines::Inset ? QColor(Qt::white) : dark.darker(130);
        p.fillRect(QRect(rect.left(), rect.top(), rect.width() - w, 1), light);
        p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - w), light);
    }
}

void FlexGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, m_backColorBkg);
    p.setFont(font());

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

    if (hasFocus() && m_focusRect != FocusRect::None && m_model->contains(m_row, m_col)) {
        const QRect cell(colLeftPixels(m_col), rowTopPixels(m_row), colPixels(m_col), rowPixels(m_row));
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

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_defaultRowPixels = -1;
        refresh();
    }
    QAbstractScrollArea::changeEvent(event);
}

// ---------------------------------------------------------------- mouse

GridMouse FlexGrid::mouseInfo(const QMouseEvent *event) const
{
    return {event->button(), event->buttons(), event->modifiers(),
            event->position().toPoint() + cellOrigin()};
}

int FlexGrid::resizeEdgeAt(const QPoint &pos) const
{
    const bool columns = m_userResizing == UserResizing::Columns || m_userResizing == UserResizing::Both;
    if (!columns || pos.y() >= fixedHeight())
        return -1;
    for (int c = 0; c < cols(); ++c) {
        if (c >= m_fixedCols && c < m_leftCol)
            continue;
        const int right = colLeftPixels(c) + colPixels(c);
        if (qAbs(pos.x() - right) <= kResizeGrip)
            return c;
    }
    return -1;
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const auto [row, col] = cellAtViewport(pos);
    m_mouseRow = row;
    m_mouseCol = col;
    m_suppressClick = false;
    if (event->button() == Qt::LeftButton) {
        m_resizingCol = resizeEdgeAt(pos);
        if (m_resizingCol < 0 && row >= m_fixedRows && col >= m_fixedCols) {
            moveTo(row, col, event->modifiers() & Qt::ShiftModifier, true);
            m_dragging = true;
        }
    }
    emit mouseDown(mouseInfo(event));
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const auto [row, col] = cellAtViewport(pos);
    m_mouseRow = row;
    m_mouseCol = col;
    if (m_resizingCol >= 0) {
        const int width = qMax(0, pos.x() - colLeftPixels(m_resizingCol));
        setColWidth(m_resizingCol, forms::pixelsToTwips(width));
    } else if (m_dragging && (event->buttons() & Qt::LeftButton) && row >= m_fixedRows && col >= m_fixedCols) {
        setSelectionEnd(row, col);
    }
    viewport()->setCursor(m_resizingCol >= 0 || resizeEdgeAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    emit mouseMove(mouseInfo(event));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasResizing = m_resizingCol >= 0;
    m_resizingCol = -1;
    m_dragging = false;
    emit mouseUp(mouseInfo(event));
    if (event->button() == Qt::LeftButton && !m_suppressClick && !wasResizing)
        emit clicked();
    m_suppressClick = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto [row, col] = cellAtViewport(event->position().toPoint());
    m_mouseRow = row;
    m_mouseCol = col;
    if (event->button() == Qt::LeftButton && row >= m_fixedRows && col >= m_fixedCols)
        moveTo(row, col, false, true);
    emit mouseDown(mouseInfo(event));
    if (event->button() == Qt::LeftButton) {
        m_suppressClick = true;
        emit doubleClicked();
    }
}

void FlexGrid::wheelEvent(QWheelEvent *event)
{
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setTopRow(m_topRow - notches * kWheelRows);
    event->accept();
}

// ---------------------------------------------------------------- keys

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    QPointer<FlexGrid> self(this);
    KeyDown down{event->key(), event->modifiers()};
    emit keyDown(down);
    if (!self || down.isConsumed()) {
        event->accept();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int fromRow = extend ? m_rowSel : m_row;
    const int fromCol = extend ? m_colSel : m_col;
    const int lastRow = rows() - 1;
    const int firstCol = nextVisibleCol(m_fixedCols - 1, 1);
    const int lastCol = nextVisibleCol(cols(), -1);
    const int page = qMax(1, (viewport()->height() - fixedHeight()) / qMax(1, uniformRowPixels()));
    int row = fromRow;
    int col = fromCol;
    switch (event->key()) {
    case Qt::Key_Up: row = qMax(m_fixedRows, fromRow - 1); break;
    case Qt::Key_Down: row = qMin(lastRow, fromRow + 1); break;
    case Qt::Key_PageUp: row = qMax(m_fixedRows, fromRow - page); break;
    case Qt::Key_PageDown: row = qMin(lastRow, fromRow + page); break;
    case Qt::Key_Left: { const int c = nextVisibleCol(fromCol, -1); col = c < 0 ? fromCol : c; break; }
    case Qt::Key_Right: { const int c = nextVisibleCol(fromCol, 1); col = c < 0 ? fromCol : c; break; }
    case Qt::Key_Home:
        col = firstCol < 0 ? fromCol : firstCol;
        if (control)
            row = m_fixedRows;
        break;
    case Qt::Key_End:
        col = lastCol < 0 ? fromCol : lastCol;
        if (control)
            row = lastRow;
        break;
    default: {
        const int code = forms::characterCode(event);
        if (code == 0) {
            event->ignore();
            return;
        }
        KeyPress press{code};
        emit keyPress(press);
        // An Esc no handler took travels on to the window: a dialog's way out.
        if (code == kEscapeCode && !press.isCancelled()) {
            event->ignore();
            return;
        }
        event->accept();
        return;
    }
    }
    if (row >= m_fixedRows && row <= lastRow && col >= 0)
        moveTo(row, col, extend, true);
    event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent *event)
{
    KeyDown up{event->key(), event->modifiers()};
    emit keyUp(up);
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    emit gotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    emit lostFocus();
}
