/*
 * Keeps a grid's cells in flat arrays, row after row, so cell (r, c) sits at r * columns + c, and
 * reports each change through Qt's model signals. The text array covers the whole grid, while
 * looks, pictures and row settings stay empty until a first value that is not the default arrives;
 * code that changes the shape must keep those that exist in step with the text. Changes of shape
 * run between Qt's begin and end calls, with sizesChanged sent after the end so that listeners
 * read the new counts. Two counters follow the row settings, which lets the view ask cheaply
 * whether a row has its own height or merges.
 */
#include "gridmodel.h"

#include <QFont>

#include <algorithm>

namespace gridcore {

namespace {

// Moves the block of `width` items at index `from` (counted in blocks) to
// `to`, within a vector of blocks.
template <typename T>
void moveBlock(std::vector<T> &items, int from, int to, size_t width)
{
    // An array that was not yet needed is empty, so callers can pass the optional ones without
    // asking first.
    if (items.empty() || from == to)
        return;
    // Only the blocks between the two positions take part. With from 1, to 3 and width 4, items 4
    // to 15 rotate left by 4, and blocks 1, 2, 3 end up in the order 2, 3, 1.
    auto first = items.begin() + std::ptrdiff_t(size_t(std::min(from, to)) * width);
    auto last = items.begin() + std::ptrdiff_t(size_t(std::max(from, to) + 1) * width);
    if (from < to)
        std::rotate(first, first + std::ptrdiff_t(width), last);
    else
        std::rotate(first, last - std::ptrdiff_t(width), last);
}

// Moves column `from` to `to` in every row of a row-after-row array.
template <typename T>
void moveInRows(std::vector<T> &items, int rows, int cols, int from, int to)
{
    if (items.empty() || from == to)
        return;
    // Moving column 0 to 2 turns A B C into B C A in each row; columns outside that stretch stay
    // put.
    for (int r = 0; r < rows; ++r) {
        auto row = items.begin() + std::ptrdiff_t(size_t(r) * size_t(cols));
        if (from < to)
            std::rotate(row + from, row + from + 1, row + to + 1);
        else
            std::rotate(row + to, row + from, row + from + 1);
    }
}

// The array re-laid for another column count, the kept cells in place.
template <typename T>
std::vector<T> relaid(std::vector<T> &items, int oldRows, int oldCols, int rows, int cols)
{
    // An empty array gives an empty one back, so looks or pictures nobody set are not allocated by
    // a resize.
    std::vector<T> out(items.empty() ? 0 : size_t(rows) * size_t(cols));
    if (items.empty())
        return out;
    const int keepRows = std::min(rows, oldRows);
    const int keepCols = std::min(cols, oldCols);
    // A new column count shifts the cells: going from 2 to 3 columns, cell (1, 0) moves from index
    // 2 to index 3. The texts are moved out, so the old array is spent afterwards.
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            out[size_t(r) * size_t(cols) + size_t(c)] = std::move(items[size_t(r) * size_t(oldCols) + size_t(c)]);
    return out;
}

} // namespace

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.row(), index.column()))
        return {};
    const CellLook &l = look(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::ForegroundRole:
        return l.has(CellLook::HasFore) ? QVariant(QColor::fromRgb(l.fore)) : QVariant();
    case Qt::BackgroundRole:
        return l.has(CellLook::HasBack) ? QVariant(QColor::fromRgb(l.back)) : QVariant();
    case Qt::FontRole:
        // The font handed out is the default one made bold; GridView does not use it, but makes
        // its own font bold when it paints.
        if (l.has(CellLook::Bold)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::DecorationRole: {
        const QPixmap *p = pictureAt(index.row(), index.column());
        return p ? QVariant(*p) : QVariant();
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !contains(index.row(), index.column()))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    // Cells are not marked editable, so Qt's stock views open no editor on them, though setData
    // still works when called directly.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridModel::resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    beginResetModel();
    // With the column count unchanged, the kept cells keep their indexes, and cutting or extending
    // the arrays at the end is enough.
    if (cols != m_cols) {
        m_text = relaid(m_text, m_rows, m_cols, rows, cols);
        // Coming from a grid without cells, relaid returns nothing, and the texts have to be
        // created here.
        if (m_text.empty())
            m_text.resize(size_t(rows) * size_t(cols));
        m_looks = relaid(m_looks, m_rows, m_cols, rows, cols);
        m_pictures = relaid(m_pictures, m_rows, m_cols, rows, cols);
    } else {
        m_text.resize(size_t(rows) * size_t(cols));
        if (!m_looks.empty())
            m_looks.resize(m_text.size());
        if (!m_pictures.empty())
            m_pictures.resize(m_text.size());
    }
    // Rows cut off may have had heights or merging, so the counters are taken again from what is
    // left.
    if (!m_rowSet.empty()) {
        m_rowSet.resize(size_t(rows));
        recountRowSettings();
    }
    m_colSet.resize(size_t(cols), m_newColumn);
    m_rows = rows;
    m_cols = cols;
    endResetModel();
    emit sizesChanged();
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col)) {
        qWarning("GridModel: no cell (%d, %d) in a grid of %d x %d", row, col, m_rows, m_cols);
        return;
    }
    QString &cell = m_text[at(row, col)];
    // Writing the same text again sends no signal and causes no repaint.
    if (cell == text)
        return;
    cell = text;
    cellChanged(row, col);
}

void GridModel::cellChanged(int row, int col)
{
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void GridModel::insertRow(int row, const QStringList &texts)
{
    // Row 99 in a grid of 5 rows appends at 5, and a negative row goes to the top.
    row = std::clamp(row, 0, m_rows);
    beginInsertRows({}, row, row);
    const auto first = std::ptrdiff_t(size_t(row) * size_t(m_cols));
    auto cells = m_text.insert(m_text.begin() + first, size_t(m_cols), QString());
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        cells[c] = texts[c];
    // The new row's entries are defaults, so the optional arrays grow only if they exist, and the
    // row counters need no change.
    if (!m_looks.empty())
        m_looks.insert(m_looks.begin() + first, size_t(m_cols), CellLook());
    if (!m_pictures.empty())
        m_pictures.insert(m_pictures.begin() + first, size_t(m_cols), QPixmap());
    if (!m_rowSet.empty())
        m_rowSet.insert(m_rowSet.begin() + row, RowSettings());
    ++m_rows;
    endInsertRows();
    emit sizesChanged();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    const auto first = std::ptrdiff_t(size_t(row) * size_t(m_cols));
    m_text.erase(m_text.begin() + first, m_text.begin() + first + m_cols);
    if (!m_looks.empty())
        m_looks.erase(m_looks.begin() + first, m_looks.begin() + first + m_cols);
    if (!m_pictures.empty())
        m_pictures.erase(m_pictures.begin() + first, m_pictures.begin() + first + m_cols);
    if (!m_rowSet.empty()) {
        // Taken off the counters while the settings can still be read.
        countRowSettings(m_rowSet[size_t(row)], -1);
        m_rowSet.erase(m_rowSet.begin() + row);
    }
    --m_rows;
    endRemoveRows();
    emit sizesChanged();
}

// The target is the row's final index: moving 1 to 3 turns A B C D into A C D B. The same settings
// remain afterwards, so the counters hold.
void GridModel::moveRow(int from, int to)
{
    if (from < 0 || from >= m_rows || to < 0 || to >= m_rows || from == to)
        return;
    beginResetModel();
    moveBlock(m_text, from, to, size_t(m_cols));
    moveBlock(m_looks, from, to, size_t(m_cols));
    moveBlock(m_pictures, from, to, size_t(m_cols));
    moveBlock(m_rowSet, from, to, 1);
    endResetModel();
    emit sizesChanged();
}

void GridModel::moveColumn(int from, int to)
{
    if (from < 0 || from >= m_cols || to < 0 || to >= m_cols || from == to)
        return;
    beginResetModel();
    moveInRows(m_text, m_rows, m_cols, from, to);
    moveInRows(m_looks, m_rows, m_cols, from, to);
    moveInRows(m_pictures, m_rows, m_cols, from, to);
    // The column settings are treated as a single row, one entry per column.
    moveInRows(m_colSet, 1, m_cols, from, to);
    endResetModel();
    emit sizesChanged();
}

void GridModel::clearCells()
{
    for (QString &s : m_text)
        s.clear();
    m_looks.clear();
    m_pictures.clear();
    // A grid without cells has no valid corner indexes to report.
    if (m_rows > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
}

void GridModel::refill(int rows, int cols, const std::function<void(QString *cells)> &write)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    beginResetModel();
    m_text.assign(size_t(rows) * size_t(cols), QString());
    m_looks.clear();
    m_pictures.clear();
    m_rowSet.clear();
    m_rowHeights = 0;
    m_mergingRows = 0;
    m_colSet.resize(size_t(cols), m_newColumn);
    m_rows = rows;
    m_cols = cols;
    // The callback writes straight into the text array, without a signal per cell; the reset
    // covers them together. The pointer is good only until the array next changes size. A grid
    // without cells skips the call.
    if (write && !m_text.empty())
        write(m_text.data());
    endResetModel();
    emit sizesChanged();
}

// The reference points either at the shared default or into the array, so it should not be held
// across a change of shape.
const CellLook &GridModel::look(int row, int col) const
{
    if (m_looks.empty() || !contains(row, col))
        return m_plain;
    return m_looks[at(row, col)];
}

void GridModel::setLook(int row, int col, const CellLook &look)
{
    if (!contains(row, col))
        return;
    // A plain look on a grid without looks changes nothing, so it neither allocates nor signals.
    // Once the array exists, a plain look is stored like another.
    if (m_looks.empty()) {
        if (look.isPlain())
            return;
        m_looks.resize(m_text.size());
    }
    m_looks[at(row, col)] = look;
    cellChanged(row, col);
}

QPixmap GridModel::picture(int row, int col) const
{
    const QPixmap *p = pictureAt(row, col);
    return p ? *p : QPixmap();
}

// A null pixmap in the array counts as no picture, which is how setPicture takes one away.
const QPixmap *GridModel::pictureAt(int row, int col) const
{
    if (m_pictures.empty() || !contains(row, col))
        return nullptr;
    const QPixmap &p = m_pictures[at(row, col)];
    return p.isNull() ? nullptr : &p;
}

void GridModel::setPicture(int row, int col, const QPixmap &picture)
{
    if (!contains(row, col))
        return;
    if (m_pictures.empty()) {
        if (picture.isNull())
            return;
        m_pictures.resize(m_text.size());
    }
    m_pictures[at(row, col)] = picture;
    cellChanged(row, col);
}

const RowSettings &GridModel::rowSettings(int row) const
{
    if (m_rowSet.empty() || row < 0 || row >= m_rows)
        return m_defaultRow;
    return m_rowSet[size_t(row)];
}

// A height of 0 counts as the row's own; only a negative one means the default.
void GridModel::countRowSettings(const RowSettings &settings, int sign)
{
    if (settings.height >= 0)
        m_rowHeights += sign;
    if (settings.merge)
        m_mergingRows += sign;
}

void GridModel::recountRowSettings()
{
    m_rowHeights = 0;
    m_mergingRows = 0;
    for (const RowSettings &s : m_rowSet)
        countRowSettings(s, +1);
}

void GridModel::setRowSettings(int row, const RowSettings &settings)
{
    if (row < 0 || row >= m_rows)
        return;
    if (m_rowSet.empty()) {
        if (settings.height < 0 && !settings.merge && settings.data == 0)
            return;
        m_rowSet.resize(size_t(m_rows));
    }
    RowSettings &kept = m_rowSet[size_t(row)];
    const bool resized = kept.height != settings.height;
    const bool remerged = kept.merge != settings.merge;
    // The old settings leave the counters before they are overwritten. Going from height -1 to 300
    // takes off nothing and adds one.
    countRowSettings(kept, -1);
    kept = settings;
    countRowSettings(kept, +1);
    if (resized)
        emit sizesChanged();
    if (remerged && m_cols > 0)
        emit dataChanged(index(row, 0), index(row, m_cols - 1));
}

const ColumnSettings &GridModel::columnSettings(int col) const
{
    if (col < 0 || col >= m_cols)
        return m_defaultColumn;
    return m_colSet[size_t(col)];
}

void GridModel::setColumnSettings(int col, const ColumnSettings &settings)
{
    if (col < 0 || col >= m_cols)
        return;
    ColumnSettings &kept = m_colSet[size_t(col)];
    const bool resized = kept.width != settings.width;
    kept = settings;
    // A new width calls for a new layout; other changes only repaint the column.
    if (resized)
        emit sizesChanged();
    else if (m_rows > 0)
        emit dataChanged(index(0, col), index(m_rows - 1, col));
}

} // namespace gridcore
