/*
 * Stores the grid's cells as one vector of texts, row after row, with a parallel vector of looks
 * and one number per row. Looks and row numbers stay empty until a value other than the default is
 * set, and every method that changes the shape must keep each vector either empty or at full size.
 * Changes of shape are wrapped in Qt's begin and end calls so that attached views stay in step,
 * while changes to cells are announced through dataChanged.
 */
#include "flexgridmodel.h"

#include "platform/data/recordset.h"

#include <QFont>

namespace {
// text() and look() return references, so the answers for a missing cell must be objects that
// outlive the call.
const QString kEmpty;
const CellLook kPlain;
} // namespace

FlexGridModel::FlexGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children in a table, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.row(), index.column()))
        return {};
    const CellLook &l = look(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::ForegroundRole:
        // An empty QVariant leaves the choice of colour to the view.
        return l.has(CellLook::HasFore) ? QVariant(QColor::fromRgb(l.fore)) : QVariant();
    case Qt::BackgroundRole:
        return l.has(CellLook::HasBack) ? QVariant(QColor::fromRgb(l.back)) : QVariant();
    case Qt::FontRole:
        if (l.has(CellLook::Bold)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

bool FlexGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !contains(index.row(), index.column()))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FlexGridModel::resize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(0, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    beginResetModel();
    // A new column count moves nearly every cell: (1, 0) is at index 3 with 3 columns but at 5
    // with 5. The texts are therefore moved one by one into a new vector, and cells beyond the
    // smaller size are dropped.
    if (cols != m_cols) {
        std::vector<QString> text(size_t(rows) * size_t(cols));
        std::vector<CellLook> looks(m_looks.empty() ? 0 : text.size());
        const int keepRows = qMin(rows, m_rows);
        const int keepCols = qMin(cols, m_cols);
        for (int r = 0; r < keepRows; ++r) {
            for (int c = 0; c < keepCols; ++c) {
                const size_t to = size_t(r) * size_t(cols) + size_t(c);
                text[to] = std::move(m_text[at(r, c)]);
                if (!looks.empty())
                    looks[to] = m_looks[at(r, c)];
            }
        }
        m_text = std::move(text);
        m_looks = std::move(looks);
    } else {
        // With the same column count the indexes stay valid, so rows are simply added or cut off
        // at the end.
        m_text.resize(size_t(rows) * size_t(cols));
        if (!m_looks.empty())
            m_looks.resize(m_text.size());
    }
    if (!m_rowData.empty())
        m_rowData.resize(size_t(rows));
    // Set only after the copying, which still finds the old cells by the old column count.
    m_rows = rows;
    m_cols = cols;
    endResetModel();
}

const QString &FlexGridModel::text(int row, int col) const
{
    return contains(row, col) ? m_text[at(row, col)] : kEmpty;
}

void FlexGridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col)) {
        qWarning("FlexGridModel: no cell (%d, %d) in a grid of %d x %d", row, col, m_rows, m_cols);
        return;
    }
    QString &cell = m_text[at(row, col)];
    // Setting the same text again raises no dataChanged.
    if (cell == text)
        return;
    cell = text;
    cellChanged(row, col);
}

void FlexGridModel::cellChanged(int row, int col)
{
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

// A position out of range is moved to the nearest end. The parameter hides the at() method, so the
// index is worked out by hand: row 2 of a grid with 4 columns starts at 8. Surplus texts are
// ignored and missing ones leave empty cells.
void FlexGridModel::insertRow(int at, const QStringList &texts)
{
    at = qBound(0, at, m_rows);
    beginInsertRows({}, at, at);
    const auto pos = m_text.begin() + std::ptrdiff_t(size_t(at) * size_t(m_cols));
    auto first = m_text.insert(pos, size_t(m_cols), QString());
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        first[c] = texts[c];
    if (!m_looks.empty())
        m_looks.insert(m_looks.begin() + std::ptrdiff_t(size_t(at) * size_t(m_cols)), size_t(m_cols), CellLook());
    if (!m_rowData.empty())
        m_rowData.insert(m_rowData.begin() + at, 0);
    ++m_rows;
    endInsertRows();
}

// A row out of range is ignored without a warning. Looks and row numbers lose the same row, or
// those below would belong to the wrong texts.
void FlexGridModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    const auto first = std::ptrdiff_t(size_t(row) * size_t(m_cols));
    m_text.erase(m_text.begin() + first, m_text.begin() + first + m_cols);
    if (!m_looks.empty())
        m_looks.erase(m_looks.begin() + first, m_looks.begin() + first + m_cols);
    if (!m_rowData.empty())
        m_rowData.erase(m_rowData.begin() + row);
    --m_rows;
    endRemoveRows();
}

// Empties texts and looks but keeps the size and the row numbers.
void FlexGridModel::clearCells()
{
    for (QString &s : m_text)
        s.clear();
    m_looks.clear();
    // A grid without cells has no valid corner indexes to announce.
    if (m_rows > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
}

// Replaces everything, row numbers included. A negative headingRow leaves out the field names. The
// row count also covers a heading with no records: headingRow 0, firstRow 1 and no records give 1
// row.
void FlexGridModel::fillFrom(const Recordset &records, int headingRow, int firstRow, int firstCol)
{
    const int fields = records.fieldCount();
    const int count = records.recordCount();
    const int rows = qMax(firstRow + count, headingRow + 1);
    const int cols = firstCol + fields;

    beginResetModel();
    m_text.assign(size_t(rows) * size_t(cols), QString());
    m_looks.clear();
    m_rowData.clear();
    m_rows = rows;
    m_cols = cols;
    if (headingRow >= 0) {
        for (int f = 0; f < fields; ++f)
            m_text[at(headingRow, firstCol + f)] = records.fieldName(f);
    }
    for (int r = 0; r < count; ++r) {
        QString *cell = &m_text[at(firstRow + r, firstCol)];
        for (int f = 0; f < fields; ++f)
            cell[f] = records.value(r, f).toString();
    }
    endResetModel();
}

const CellLook &FlexGridModel::look(int row, int col) const
{
    if (m_looks.empty() || !contains(row, col))
        return kPlain;
    return m_looks[at(row, col)];
}

void FlexGridModel::setLook(int row, int col, const CellLook &look)
{
    if (!contains(row, col))
        return;
    // A plain look needs no storage while no cell has one. The first other look allocates an entry
    // for every cell, and setting cells back to plain does not release them.
    if (m_looks.empty()) {
        if (look.isPlain())
            return;
        m_looks.resize(m_text.size());
    }
    m_looks[at(row, col)] = look;
    cellChanged(row, col);
}

qint64 FlexGridModel::rowData(int row) const
{
    if (m_rowData.empty() || row < 0 || row >= m_rows)
        return 0;
    return m_rowData[size_t(row)];
}

// Emits no signal. A zero is not stored while the vector is empty, as rowData() already answers 0
// then.
void FlexGridModel::setRowData(int row, qint64 value)
{
    if (row < 0 || row >= m_rows)
        return;
    if (m_rowData.empty()) {
        if (value == 0)
            return;
        m_rowData.resize(size_t(m_rows));
    }
    m_rowData[size_t(row)] = value;
}
