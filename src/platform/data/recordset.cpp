/*
 * Keeps all cells in one flat array, where row r, column c sits at r * field count + c; this holds
 * only while each row fills exactly one cell per field. Names are turned into positions first,
 * then share one bounds-checked read that throws DatabaseError.
 */
#include "recordset.h"

#include "databaseerror.h"

Recordset::Recordset(QStringList fields) : m_fields(std::move(fields)) {}

void Recordset::appendRow(ValueList row)
{
    // A short row is padded with Null and a long one cut, as a single cell too many or too few
    // would shift all later rows.
    row.resize(m_fields.size());
    for (Value &v : row)
        m_cells.push_back(std::move(v));
}

int Recordset::fieldIndex(QStringView name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (name.compare(m_fields[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Recordset::requireField(QStringView name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Item cannot be found in the collection: there is no field '%1'.")
                                .arg(name.toString()));
    return i;
}

const Value &Recordset::value(int row, int column) const
{
    if (row < 0 || row >= recordCount())
        throw DatabaseError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (column < 0 || column >= fieldCount())
        throw DatabaseError(QStringLiteral("Item cannot be found in the collection: there is no field %1.").arg(column));
    return m_cells[size_t(row) * size_t(m_fields.size()) + size_t(column)];
}

const Value &Recordset::value(int row, QStringView name) const { return value(row, requireField(name)); }

// Cursor moves are unchecked, so a position past either end is caught here.
const Value &Recordset::field(int column) const { return value(m_row, column); }

const Value &Recordset::field(QStringView name) const { return value(m_row, requireField(name)); }
