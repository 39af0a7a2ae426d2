// A client-side record set: every row is fetched when the statement runs, so
// it can be read in any order after the connection moved on. Cells are kept
// row after row in one array; fields are found by position or by name,
// ignoring case. Reading a field that does not exist raises DatabaseError,
// as the hospital's data components do.
#pragma once

#include "platform/values/value.h"

#include <QStringList>
#include <vector>

class Recordset
{
public:
    Recordset() = default;
    explicit Recordset(QStringList fields);

    // Building (backends, native procedures, stand-in components).
    void reserveRows(qsizetype rows) { m_cells.reserve(size_t(rows * m_fields.size())); }
    void appendRow(ValueList row);
    void appendCell(Value v) { m_cells.push_back(std::move(v)); }

    int fieldCount() const { return int(m_fields.size()); }
    const QStringList &fieldNames() const { return m_fields; }
    QString fieldName(int column) const { return m_fields.value(column); }
    // -1 when there is no such field.
    int fieldIndex(QStringView name) const;
    bool hasField(QStringView name) const { return fieldIndex(name) >= 0; }

    int recordCount() const { return m_fields.isEmpty() ? 0 : int(m_cells.size() / size_t(m_fields.size())); }
    bool isEmpty() const { return recordCount() == 0; }

    // The cursor: starts on the first row; EOF after the last.
    bool isEof() const { return m_row >= recordCount(); }
    bool isBof() const { return m_row < 0 || recordCount() == 0; }
    void moveFirst() { m_row = 0; }
    void moveNext() { ++m_row; }
    void movePrevious() { --m_row; }
    void moveLast() { m_row = recordCount() - 1; }
    int position() const { return m_row; }
    void setPosition(int row) { m_row = row; }

    // Fields of the current row.
    const Value &field(int column) const;
    const Value &field(QStringView name) const;
    const Value &operator[](QStringView name) const { return field(name); }

    // Any cell.
    const Value &value(int row, int column) const;
    const Value &value(int row, QStringView name) const;

private:
    int requireField(QStringView name) const;

    QStringList m_fields;
    std::vector<Value> m_cells;
    int m_row = 0;
};
