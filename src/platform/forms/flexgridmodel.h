// The cells of a flex grid: the text of every cell, row after row in one
// array, and the looks a screen gave single cells (text colour, back colour,
// bold, alignment) in a second array that exists only once some cell has
// one. Fixed rows and columns are ordinary cells here; which of them are
// fixed is the grid's business. A row's number (row data) travels with its
// row when rows are added or removed above it.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

class Recordset;

struct CellLook
{
    enum Flag : quint8 { HasFore = 1, HasBack = 2, Bold = 4 };
    QRgb fore = 0;
    QRgb back = 0;
    quint8 flags = 0;
    qint8 alignment = -1; // a FlexGrid::Alignment, -1 for the column's own

    bool has(Flag f) const { return flags & f; }
    bool isPlain() const { return flags == 0 && alignment < 0; }
};

class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FlexGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    bool contains(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
    // Keeps the text and looks of the cells that stay.
    void resize(int rows, int cols);

    // Empty text outside the grid.
    const QString &text(int row, int col) const;
    void setText(int row, int col, const QString &text);

    // An empty row before `at` (at == rows() appends), or with the given
    // texts from column 0 on.
    void insertRow(int at, const QStringList &texts = {});
    void removeRow(int row);
    // Every cell's text and look; the size stays.
    void clearCells();

    // The record set's field names into headingRow (when >= 0) and its
    // records from firstRow on, field i into column firstCol + i, each value
    // as text (Null as empty). The grid takes exactly the rows and columns
    // this needs; looks and row data are cleared.
    void fillFrom(const Recordset &records, int headingRow, int firstRow, int firstCol);

    const CellLook &look(int row, int col) const;
    void setLook(int row, int col, const CellLook &look);

    qint64 rowData(int row) const;
    void setRowData(int row, qint64 value);

private:
    size_t at(int row, int col) const { return size_t(row) * size_t(m_cols) + size_t(col); }
    void cellChanged(int row, int col);

    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_text;
    std::vector<CellLook> m_looks;  // empty, or one per cell
    std::vector<qint64> m_rowData;  // empty, or one per row
};
