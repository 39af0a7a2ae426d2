/*
 * Runs one prepared statement repeatedly: fetch() binds the arguments, and stepAndCopy() reads
 * each row and resets the statement for the next call. The SQL goes through the dialect's rewrite
 * before it is prepared. The stored parameter names decide how arguments are matched: by position
 * when there are none, by name for a catalogue procedure.
 */
#include "barestatement.h"

#include "bareconnection.h"

#include "hospitaldb/hospitaldb.h"
#include "platform/data/procedurecatalogue.h"
#include "platform/data/sqldialect.h"
#include "platform/values/datetimes.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

void bind(sqlite3_stmt *stmt, int index, const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Null:
        sqlite3_bind_null(stmt, index);
        break;
    case Value::Kind::Bool:
    case Value::Kind::Integer:
        sqlite3_bind_int64(stmt, index, v.toInteger());
        break;
    case Value::Kind::Real:
        sqlite3_bind_double(stmt, index, v.toDouble());
        break;
    case Value::Kind::DateTime: {
        const QByteArray text = values::formatDateTime(v.toDateTime(), values::DateForm::Storage).toUtf8();
        // TRANSIENT makes SQLite take its own copy, needed because the bytes die with this block,
        // before the statement is stepped.
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Text: {
        const QByteArray text = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace

int stepAndCopy(sqlite3_stmt *stmt, std::vector<QString> &cells)
{
    const int cols = sqlite3_column_count(stmt);
    // The sum is handed to DoNotOptimize below, which keeps the compiler from dropping the numeric
    // reads.
    double numbers = 0;
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                numbers += sqlite3_column_double(stmt, c);
                // The empty string holds the place: if the vector began empty, column c of row r
                // is at r * cols + c.
                cells.emplace_back();
                break;
            case SQLITE_NULL:
                cells.emplace_back();
                break;
            default:
                cells.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                  sqlite3_column_bytes(stmt, c)));
            }
        }
    }
    // The loop ends on an error as it does on the last row; reset returns the error of the failed
    // step, so it is caught here.
    if (sqlite3_reset(stmt) != SQLITE_OK)
        qFatal("bare statement: %s", sqlite3_errmsg(sqlite3_db_handle(stmt)));
    benchmark::DoNotOptimize(numbers);
    benchmark::DoNotOptimize(cells.data());
    return rows;
}

BareStatement::BareStatement(const BareConnection &db, const QString &sql) : BareStatement(db, sql, {}) {}

BareStatement::BareStatement(const BareConnection &db, const QString &sql, QStringList parameterNames)
    : m_stmt(db.prepare(sqldialect::rewrite(sql).toUtf8())), m_names(std::move(parameterNames))
{
}

BareStatement BareStatement::procedure(const BareConnection &db, const QString &name)
{
    const Procedure *p = hospitaldb::catalogue()->find(name);
    if (!p || p->isNative())
        qFatal("bare statement: %s is not a procedure of SQL", qPrintable(name));
    QStringList names;
    for (const ProcedureParameter &parameter : p->parameters)
        names.append(parameter.name);
    return BareStatement(db, p->sql, names);
}

BareStatement::~BareStatement() { sqlite3_finalize(m_stmt); }

// The source is left with a null statement, which sqlite3_finalize ignores, so the statement is
// finalized once.
BareStatement::BareStatement(BareStatement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_names(std::move(other.m_names))
{
}

int BareStatement::fetch(const ValueList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        // SQLite counts parameters from 1, so argument 0 goes to parameter 1. A name the SQL does
        // not contain gives index 0, and its argument is skipped.
        const int index = m_names.isEmpty() ? i + 1
                                            : sqlite3_bind_parameter_index(m_stmt, m_names.value(i).toUtf8().constData());
        if (index > 0)
            bind(m_stmt, index, arguments[i]);
    }
    std::vector<QString> cells;
    return stepAndCopy(m_stmt, cells);
}
