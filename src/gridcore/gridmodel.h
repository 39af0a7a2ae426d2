// The cells of a painted grid: the text of every cell, row after row in one
// array, and beside it, only once something needs them, the looks given to
// single cells, their pictures, and the settings of rows (height, merging, a
// number of the caller's). Column settings (width, alignments, merging, a
// number) are kept for every column. Fixed rows and columns are ordinary
// cells here; which of them are fixed is the view's business. Everything
// kept for a row or a column travels with it when rows are added, removed
// or moved.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <functional>
#include <vector>

namespace gridcore {

// Cell alignments, numbered as the grids' settings number them.
enum class Alignment : qint8 {
    LeftTop = 0, Left = 1, LeftBottom = 2,
    CentreTop = 3, Centre = 4, CentreBottom = 5,
    RightTop = 6, Right = 7, RightBottom = 8,
    General = 9, // numbers right, other text left
};

struct CellLook
{
    enum Flag : quint8 { HasFore = 1, HasBack = 2, Bold = 4 };
    QRgb fore = 0;
    QRgb back = 0;
    quint8 flags = 0;
    qint8 alignment = -1; // an Alignment, -1 for the column's own

    bool has(Flag f) const { return flags & f; }
    bool isPlain() const { return flags == 0 && alignment < 0; }
};

struct ColumnSettings
{
    int width = -1; // twips; -1 for the default
    Alignment alignment = Alignment::General;
    Alignment fixedAlignment = Alignment::Left;
    bool merge = false;
    qint64 data = 0;
};

struct RowSettings
{
    int height = -1; // twips; -1 for the default
    bool merge = false;
    qint64 data = 0;
};

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    bool contains(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
    // Keeps everything of the cells, rows and columns that stay.
    void resize(int rows, int cols);

    // Empty text outside the grid.
    const QString &text(int row, int col) const { return contains(row, col) ? m_text[at(row, col)] : m_empty; }
    void setText(int row, int col, const QString &text);

    // An empty row before `at` (at == rows() appends), or with the given
    // texts from column 0 on.
    void insertRow(int at, const QStringList &texts = {});
    void removeRow(int row);
    // The row (column) at `from` taken out and put back at `to`, the others
    // closing up behind it.
    void moveRow(int from, int to);
    void moveColumn(int from, int to);
    // Every cell's text, look and picture; the size and settings stay.
    void clearCells();
    // The grid anew: rows x cols empty cells, their looks, pictures and row
    // settings gone (column settings kept for the columns that stay); then
    // `write` fills the texts, cells[row * cols + col].
    void refill(int rows, int cols, const std::function<void(QString *cells)> &write);

    const CellLook &look(int row, int col) const;
    void setLook(int row, int col, const CellLook &look);

    // No picture outside the grid or where none was given.
    QPixmap picture(int row, int col) const;
    // The same without a copy; null where there is none.
    const QPixmap *pictureAt(int row, int col) const;
    void setPicture(int row, int col, const QPixmap &picture);

    // A default row's settings outside the grid or where none were given.
    const RowSettings &rowSettings(int row) const;
    void setRowSettings(int row, const RowSettings &settings);
    // True once some row has a height of its own.
    bool hasRowHeights() const { return m_rowHeights > 0; }
    // True once some row merges.
    bool hasMergingRows() const { return m_mergingRows > 0; }

    // A default column's settings outside the grid.
    const ColumnSettings &columnSettings(int col) const;
    void setColumnSettings(int col, const ColumnSettings &settings);
    // The settings columns added from now on start with.
    void setNewColumnSettings(const ColumnSettings &settings) { m_newColumn = settings; }

signals:
    // A row height or a column width changed, or rows came or went: the
    // view lays itself out again.
    void sizesChanged();

private:
    size_t at(int row, int col) const { return size_t(row) * size_t(m_cols) + size_t(col); }
    void cellChanged(int row, int col);
    void countRowSettings(const RowSettings &settings, int sign);
    void recountRowSettings();

    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_text;
    std::vector<CellLook> m_looks;      // empty, or one per cell
    std::vector<QPixmap> m_pictures;    // empty, or one per cell
    std::vector<RowSettings> m_rowSet;  // empty, or one per row
    std::vector<ColumnSettings> m_colSet;
    ColumnSettings m_newColumn;
    int m_rowHeights = 0;  // rows with a height of their own
    int m_mergingRows = 0; // rows that merge
    const QString m_empty;
    const CellLook m_plain;
    const RowSettings m_defaultRow;
    const ColumnSettings m_defaultColumn;
};

} // namespace gridcore
