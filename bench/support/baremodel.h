// The raw side of a list's benchmark: a bare Qt table model filled by
// stepping a prepared sqlite3 statement, every column copied as text, so a
// screen's fill is timed against only what Qt and SQLite themselves cost.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

struct sqlite3_stmt;

class BareModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex &index, int role) const override;
    // Steps the statement to its end; the caller resets it.
    void fill(sqlite3_stmt *stmt);

private:
    int m_cols = 0;
    QList<QStringList> m_rows;
};
