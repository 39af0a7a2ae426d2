// A statement of the bare side of a benchmark, prepared once on a
// BareConnection: its arguments bound as the data layer binds them, then
// every row stepped with each cell read in its type and every text copied,
// the least a client of the rows does. A procedure of the catalogue runs
// as its own SQL, its arguments bound to its parameters' names.
#pragma once

#include "platform/values/value.h"

#include <QStringList>
#include <vector>

struct sqlite3_stmt;
class BareConnection;

// Steps `stmt` to its end, each cell read in its type and every text copied
// onto `cells` (a number or a Null as an empty string); then resets it.
// Returns the rows.
int stepAndCopy(sqlite3_stmt *stmt, std::vector<QString> &cells);

class BareStatement
{
public:
    // `sql` in the hospital's dialect, its parameters `?` in argument order.
    BareStatement(const BareConnection &db, const QString &sql);
    // "STATION..sp_Name": the procedure's own statement.
    static BareStatement procedure(const BareConnection &db, const QString &name);
    ~BareStatement();
    BareStatement(BareStatement &&other) noexcept;
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    // The rows the statement returns.
    int fetch(const ValueList &arguments);

private:
    BareStatement(const BareConnection &db, const QString &sql, QStringList parameterNames);

    sqlite3_stmt *m_stmt = nullptr;
    QStringList m_names; // empty: bound by position
};
