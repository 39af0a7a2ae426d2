/*
 * Fills the table from a stepped statement inside one model reset, so attached views drop their
 * old rows and indexes together.
 */
#include "baremodel.h"

#include <sqlite3.h>

QVariant BareModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_rows[index.row()][index.column()];
}

void BareModel::fill(sqlite3_stmt *stmt)
{
    beginResetModel();
    // Read before the first step, so a result without rows still sets the columns.
    m_cols = sqlite3_column_count(stmt);
    m_rows.clear();
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        row.reserve(m_cols);
        for (int c = 0; c < m_cols; ++c)
            row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c)));
        m_rows.append(std::move(row));
    }
    endResetModel();
}
